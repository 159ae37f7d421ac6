#include "dialogs/projects_dlg.h"

#include "dialogs/active_trip.h"
#include "model/trip/kelvora_doc.h"
#include "platform/base/command_ids.h"
#include "platform/dialog/ddx.h"

#include <QLineEdit>

namespace {

DlgTemplate ProjectsTemplate() {
    using D = CProjectsDlg;
    const auto& n = D::kNameIds;
    const auto& r = D::kRadioIds;
    // The radio buttons come last so that they make one group; the group is
    // one tab stop after the five boxes, with the arrow keys inside it.
    return {D::IDD,
            "Projects/Clients",
            227,
            135,
            8,
            "MS Sans Serif",
            true,
            {
                Button(IDOK, "OK", 129, 6, 50, 14, kTabStop | kDefault),
                Button(IDCANCEL, "Cancel", 129, 23),
                Label("Project/Client #1", 10, 46, 56, kAlignRight),
                EditBox(n[0], 80, 42, 104, 13),
                Label("Project/Client #2", 10, 63, 56, kAlignRight),
                EditBox(n[1], 80, 60, 104, 13),
                Label("Project/Client #3", 10, 82, 56, kAlignRight),
                EditBox(n[2], 80, 78, 104, 13),
                Label("Project/Client #4", 10, 100, 56, kAlignRight),
                EditBox(n[3], 80, 96, 104, 13),
                Label("Project/Client #5", 10, 118, 56, kAlignRight),
                EditBox(n[4], 80, 114, 104, 13),
                RadioButton(r[0], " ", 189, 44, 35, 10, kGroup | kTabStop),
                RadioButton(r[1], " ", 189, 63, 35, 10),
                RadioButton(r[2], " ", 189, 81, 35, 10),
                RadioButton(r[3], " ", 189, 98, 35, 10),
                RadioButton(r[4], " ", 189, 116, 35, 10),
            }};
}

} // namespace

CProjectsDlg::CProjectsDlg(QWidget* parent) : CDialog(ProjectsTemplate(), parent) {
    for (std::size_t i = 0; i < kCount; ++i) {
        OnCommand(static_cast<unsigned>(kRadioIds[i]), [this, i] { OnChoose(i); });
    }
}

bool CProjectsDlg::OnInitDialog() {
    // The buttons show no text: a screen reader names each after the
    // project/client in the box beside it, as it stands while typing.
    for (std::size_t i = 0; i < kCount; ++i) {
        auto* box = GetDlgItemAs<QLineEdit>(kNameIds[i]);
        QWidget* radio = GetDlgItem(kRadioIds[i]);
        if (box == nullptr || radio == nullptr) {
            continue;
        }
        const QString number = QStringLiteral("Project/client %1").arg(i + 1);
        auto name = [radio, number](const QString& text) {
            const QString shown = text.trimmed();
            radio->setAccessibleName(shown.isEmpty() ? number
                                                     : number + QStringLiteral(": ") + shown);
        };
        disconnect(box, &QLineEdit::textChanged, radio, nullptr);
        connect(box, &QLineEdit::textChanged, radio, name);
        name(box->text());
    }
    return CDialog::OnInitDialog();
}

void CProjectsDlg::DoDataExchange(CDataExchange* pDX) {
    for (std::size_t i = 0; i < kCount; ++i) {
        DDX_Text(pDX, kNameIds[i], m_names[i]);
        // The fifth name has no length check.
        if (i + 1 < kCount) {
            DDV_MaxChars(pDX, 30);
        }
    }
}

void CProjectsDlg::OnChoose(std::size_t index) {
    if (CKelvoraDoc* trip = GetActiveTrip()) {
        trip->m_selectedProject = std::string(1, static_cast<char>('1' + index));
    }
}
