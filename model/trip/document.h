#pragma once

#include "model/file/file_result.h"

#include <string>
#include <vector>

class CDocument;

// Anything that shows a document and wants to hear when it changes. The
// platform's views implement it; the document keeps them in the order they
// were added.
class CDocObserver {
public:
    virtual ~CDocObserver() = default;
    virtual void OnUpdate(CDocObserver* sender, long hint) = 0;
};

// A document without any user interface: the modified mark, its title and
// file name, and the views to tell about changes. The platform's templates and
// frames drive its lifecycle.
class CDocument {
public:
    virtual ~CDocument() = default;

    // Empties the document and forgets its file name; clears the modified mark.
    virtual bool OnNewDocument();
    virtual void DeleteContents() {}
    // Reads the file at path (UTF-8) into the document, which changes only
    // when the whole file has been read.
    virtual FileResult ReadFile(const std::string& path) = 0;
    // Writes the document to path whole, or leaves the file there as it was.
    virtual FileResult WriteFile(const std::string& path) const = 0;
    // After the document was written under a new path name, given the one it
    // had before (empty for a document never saved), so that what belongs
    // with the file can follow it. Returns the user's message (UTF-8) when
    // that failed; the save itself stands.
    virtual std::string OnSavedAs(const std::string& /*previousPath*/) { return {}; }
    // After every successful write of the document to its file, once the
    // modified mark has been cleared.
    virtual void OnSaved() {}

    void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    bool IsModified() const { return m_modified; }

    const std::string& GetTitle() const { return m_title; }
    void SetTitle(std::string title) { m_title = std::move(title); }
    // UTF-8 file-system path; empty for a trip never saved.
    const std::string& GetPathName() const { return m_pathName; }
    void SetPathName(std::string path) { m_pathName = std::move(path); }

    void AddView(CDocObserver* view);
    void RemoveView(CDocObserver* view);
    const std::vector<CDocObserver*>& GetViews() const { return m_views; }
    void UpdateAllViews(CDocObserver* sender, long hint = 0);

private:
    bool m_modified = false;
    std::string m_title;
    std::string m_pathName;
    std::vector<CDocObserver*> m_views;
};
