// The windows that report long work: the modeless status window with its status line and message list, the
// progress of a database conversion, and the question that announces one.
#pragma once

#include <QDialog>
#include <QListWidget>

#include <string>

class QLabel;
class QProgressBar;
class QPushButton;

// A list that remembers the widest line added and never narrows its scroll range.
class CHListBox : public QListWidget {
public:
    explicit CHListBox(QWidget* parent) : QListWidget(parent) { }
    // The new line's index.
    int AddString(const std::string& text);
    int Breiteste() const { return breiteste_; }

private:
    int breiteste_ = 0;
};

class CDlgMavrStatus : public QDialog {
public:
    explicit CDlgMavrStatus(QWidget* parent);
    // Shows the window beside the main window, which it disables until it ends.
    int CreateDia(QWidget* parent);
    // Ends the window and enables the main window again.
    int DestroyDia();
    // With lines in the list the window stays until the user confirms (0); without, it ends (1).
    int EndDia();
    int AddTextStatus(const std::string& text);
    // Each non-empty line of the text as a line of the list, the last one selected and shown.
    int AddTextError(const std::string& text);
    int IsOpen() const { return offen_; }

    CHListBox& Liste() { return *liste_; }
    QPushButton& Ok() { return *ok_; }
    QString StatusText() const;

protected:
    // The close box and Escape only give the main window back; the window stays until OK.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void MainWindowEnabled(bool an);

    CHListBox* liste_;
    QLabel* status_;
    QPushButton* ok_;
    QWidget* hauptfenster_ = nullptr;
    int offen_ = 0;
};

class CDlgConvertDB : public QDialog {
public:
    explicit CDlgConvertDB(QWidget* parent);
    int CreateDia(QWidget* parent);
    int DestroyDia();
    // 1 when the window exists and shows the text, else 0.
    int SetText(const std::string& text);
    void StepIt();

    int m_StepCount = 0;  // the upper end of the progress, set before CreateDia
    QProgressBar& Fortschritt() { return *fortschritt_; }
    QString Text() const;

private:
    QProgressBar* fortschritt_;
    QLabel* text_;
    bool erstellt_ = false;
};

class CDlgConvertInfo : public QDialog {
public:
    explicit CDlgConvertInfo(QWidget* parent);
    // 1 (OK) or 2 (Abbrechen).
    int DoModalEx(const std::string& text);

private:
    QLabel* text_;
};

// Lets the windows repaint while the caller keeps the thread busy; nothing else of the thread's events runs.
void Zeichnen();
