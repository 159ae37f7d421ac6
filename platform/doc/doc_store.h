#pragma once

#include "platform/base/cmd_target.h"

#include <memory>
#include <string>

class CDocTemplate;
class CDocument;

// What a template asks of the owner of the open documents when it makes or
// opens one: the document manager is the store, and templates know it only
// through this interface.
class CDocStore {
public:
    virtual ~CDocStore() = default;

    // Takes a new document made by tmpl, with its command target (may be null).
    virtual CDocument* Adopt(std::unique_ptr<CDocument> doc, CDocTemplate* tmpl,
                             std::unique_ptr<CCmdTarget> commands) = 0;
    // The open document with this file, by whatever path it was opened.
    virtual CDocument* FindOpen(const std::string& path) const = 0;
    // Reads the file into doc; false (after its message) when that fails.
    virtual bool OnOpenDocument(CDocument& doc, const std::string& path) = 0;
    // Opened read-only, because somebody else had it open.
    virtual bool IsReadOnly(const CDocument& doc) const = 0;
    // Closes every frame of doc and deletes it.
    virtual void CloseDocument(CDocument* doc) = 0;
    // Deletes a document that has no frames left.
    virtual void DeleteDocument(CDocument* doc) = 0;
};
