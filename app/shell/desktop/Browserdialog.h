// The frame of the modal dialogs that are nothing but a page: the page fills the dialog and follows its size,
// the page's requests reach the dialog's task handler one at a time on the user-interface thread, and a
// starting document reaches the page's "Init" after every load.
#pragma once

#include <QDialog>

#include <memory>
#include <string>

class CSyncObj;
class Seitenbrowser;
class XMLParser;

namespace platform {
struct Message;
}

class Browserdialog : public QDialog {
public:
    // The title, the page below the GUI folder ("Eingabe/noDB.htm") and, for the catalogue dialogs, the
    // starting document (not owned; it must not change while the dialog is open).
    Browserdialog(QWidget* parent, const QString& titel, std::string seite, const XMLParser* start = nullptr);
    ~Browserdialog() override;

    // Runs the dialog; its result is the code its task ended it with, 2 (cancelled) by the close box or Escape.
    int DoModal();
    Seitenbrowser& Client() { return *client_; }

    // The page requests (1071) of an open dialog's page, and the page's readiness (1073) to every open dialog;
    // false for a message that is none of theirs. For the distributor of the user-interface thread's messages.
    static bool Verteilen(const platform::Message& m);

protected:
    // One page request, deleted here or by whoever it is handed to; a task that ends the dialog answers nothing.
    virtual void OnQuery(std::unique_ptr<CSyncObj> anfrage) = 0;
    // The page covers the dialog.
    void ResizeBrowser();
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Seitenbrowser> client_;
    std::string seite_;
    const XMLParser* start_;
};

// The dialog of the project database when no usable one is set up: 3007 a new database, 3008 an existing one,
// 2 the user gives up.
class CDlgDatenbank : public Browserdialog {
public:
    explicit CDlgDatenbank(QWidget* parent = nullptr);

protected:
    void OnQuery(std::unique_ptr<CSyncObj> anfrage) override;
};
