#pragma once
// Bottom messages: one message bar over the bottom edge of the window. A new message replaces
// the current one. Texts are translation keys (shown translated, and re-translated when the
// language changes); every message has the action "×" in white that hides it.
//
//   error         red                      stays one day (until closed or replaced)
//   progress      blue, "Loading....."     one day; hideProgress(id) ends it when its request returns
//   confirmation  the theme's primary      10 s by default (the save confirmation)
//   mode          red                      one day (the unreleased-content mode)
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

class QFrame;
class QLabel;
class QTimer;
class QToolButton;

namespace qm::app {

enum class MessageKind { none, error, progress, confirmation, mode };

class BottomMessages : public QObject {
    Q_OBJECT
public:
    static constexpr int kOneDayMs = 86'400'000;
    static constexpr int kConfirmationMs = 10'000;

    static BottomMessages& instance();

    // The widget whose bottom edge the bar covers (the main window's central widget).
    void attach(QWidget* host);

    // `detail` is appended to the translated text as it is (a server's message, an error's cause).
    int showError(const QString& text, const QString& detail = {});
    int showProgress(const QString& text = QStringLiteral("Loading....."));
    int showConfirmation(const QString& text, int durationMs = kConfirmationMs);
    int showMode(const QString& text);
    // Hides the progress message `id` if it is still the one shown.
    void hideProgress(int id);
    void hideCurrent();

    // What is shown now (for tests and for callers that must not hide someone else's message).
    MessageKind currentKind() const { return kind_; }
    int currentId() const { return kind_ == MessageKind::none ? 0 : id_; }
    QString currentText() const;
    QColor currentColor() const { return color_; }
    int currentDurationMs() const { return durationMs_; }
    QWidget* bar() const;

signals:
    void messageShown(int id);
    void messageHidden(int id);

private:
    BottomMessages();
    int show(MessageKind kind, const QString& key, const QColor& color, int durationMs, const QString& detail = {});
    QString composed() const;
    void ensureBar();
    void place();
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<QWidget> host_;
    QPointer<QFrame> bar_;
    QLabel* label_ = nullptr;
    QToolButton* close_ = nullptr;
    QTimer* timer_ = nullptr;
    MessageKind kind_ = MessageKind::none;
    QString key_;
    QString detail_;
    QColor color_;
    int durationMs_ = 0;
    int id_ = 0;
    int nextId_ = 1;
};

// Shorthand for BottomMessages::instance().
BottomMessages& messages();

}  // namespace qm::app
