// The component dialog: where a component is stored and under which short designation (save mode, "Speichern
// unter"), or which component or components are opened (open mode, "Öffnen"). The projects, sections and
// components of the database in a tree, the designation in a line beneath; in a test run the script answers it.
#pragma once

#include <QDialog>

#include <string>

class C_DBCON;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

class CDlgSaveAs : public QDialog {
public:
    // modus 1 stores, any other opens; checkboxen: components are checked, several at once; auswahlmodus 3: no
    // designation line.
    CDlgSaveAs(int modus, int checkboxen, int auswahlmodus, QWidget* parent, C_DBCON& con);

    // 1 when chosen, 2 when cancelled; the caller sets the path text before.
    int DoModal();
    // The OK with the chosen node's path, the designation and the checked components ("+" between them): true
    // when it ends the dialog with the texts set; otherwise the user has been told why and the dialog stays.
    bool Bestaetigen(const std::string& pfade, const std::string& pfad, const std::string& bezeichnung);

    // In: the component's path or only a name; out: project, section and designation joined by backslashes.
    std::string m_strPfad;
    std::string m_strBezeichnung;  // out: the designation accepted
    std::string m_strPfade;  // out: the checked components

    QTreeWidget* Baum() const { return baum_; }
    QLineEdit* Bezeichnungszeile() const { return bezeichnung_; }

private:
    // The levels of the tree below the item (a project's sections, a section's components); nullptr: the top.
    void Fuellen(QTreeWidgetItem* oben, const std::string& ebene, const std::string& parent,
                 const std::string& grandparent);
    void OkGeklickt();

    C_DBCON& con_;
    int modus_;
    int checkboxen_;
    int auswahlmodus_;
    QTreeWidget* baum_ = nullptr;
    QLineEdit* bezeichnung_ = nullptr;
};
