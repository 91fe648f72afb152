// SPDX-License-Identifier: MIT
// Whole sessions at the window, driven by keys and clicks: the worked
// examples of the calculation, the messages and the error box, clearing.
// The sessions are data (tests/support/sessions.json), played here and by
// the web page's tests in the browsers alike.
#include "WindowFixture.h"

#include "calc/fields.h"
#include "calc/messages.h"
#include "form/Window.h"

#include <QAccessible>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <map>
#include <utility>

namespace {

const QJsonObject& SessionFile() {
    static const QJsonObject file = [] {
        QFile json(QString::fromUtf8(SESSIONS_FILE));
        if (!json.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read " << SESSIONS_FILE;
        return QJsonDocument::fromJson(json.readAll()).object();
    }();
    return file;
}

// A panel's fields by the parts a specimen names.
const std::pair<const char*, calc::Field calc::Panel::*> kParts[] = {
    {"od", &calc::Panel::od},           {"wt", &calc::Panel::wt},           {"length", &calc::Panel::length},
    {"width", &calc::Panel::width},     {"weight1", &calc::Panel::weight1}, {"weight2", &calc::Panel::weight2},
    {"weight3", &calc::Panel::weight3}, {"time1", &calc::Panel::time1},     {"time2", &calc::Panel::time2},
};

const calc::Panel& PanelNamed(const QString& name) {
    return name == QLatin1String("sensitized") ? calc::kSensitized : calc::kAsDelivered;
}

// A specimen of the file as the texts of the panel's fields, by field name.
std::map<QString, QString> SpecimenTexts(const QString& panel, const QString& specimen) {
    const QJsonObject texts = SessionFile()[QLatin1String("specimens")][specimen].toObject();
    EXPECT_FALSE(texts.isEmpty()) << specimen.toStdString();
    std::map<QString, QString> byField;
    for (const auto& [part, member] : kParts) {
        byField[QString::fromLatin1(calc::FieldName(PanelNamed(panel).*member))] = texts[QLatin1String(part)].toString();
    }
    return byField;
}

Qt::Key KeyNamed(const QString& name) {
    if (name == QLatin1String("Space")) return Qt::Key_Space;
    if (name == QLatin1String("Escape")) return Qt::Key_Escape;
    if (name == QLatin1String("Tab")) return Qt::Key_Tab;
    return Qt::Key_Return;
}

// "name=text;" for each field named, in the order the object lists them.
QString Probe(const std::map<QString, QString>& texts, const QJsonObject& names) {
    QString seen;
    for (const QString& name : names.keys()) seen += name + QLatin1Char('=') + texts.at(name) + QLatin1Char(';');
    return seen;
}

class SessionTest : public WindowTest {
protected:
    QLineEdit* Field(const QString& name) { return form->findChild<QLineEdit*>(name); }

    // Sets a panel's nine texts straight away.
    void Fill(const QString& panel, const QString& specimen) {
        for (const auto& [name, text] : SpecimenTexts(panel, specimen)) Field(name)->setText(text);
    }

    // Every field's text and the ratio, by name.
    std::map<QString, QString> Texts() {
        std::map<QString, QString> texts;
        for (const QLineEdit* edit : form->findChildren<QLineEdit*>()) texts[edit->objectName()] = edit->text();
        texts[QStringLiteral("LabelRateBi")] = form->LabelRateBi->text();
        return texts;
    }

    // Clicks into the panel's first field and types its text, then moves on
    // with Tab through the other eight, typing each one's, and Tab once more.
    void TypePanel(const QString& panel, const QString& specimen) {
        const auto texts = SpecimenTexts(panel, specimen);
        const QString first = QString::fromLatin1(calc::FieldName(PanelNamed(panel).od));
        Type(Field(first), texts.at(first));
        for (int i = 1; i < 9; ++i) {
            Press(Qt::Key_Tab);
            const auto text = texts.find(FocusName());
            ASSERT_NE(text, texts.end()) << "Tab left the panel at " << FocusName().toStdString();
            QTest::keyClicks(QApplication::focusWidget(), text->second);
        }
        Press(Qt::Key_Tab);
    }

    // A click or a key press, and the boxes it opens.
    void Act(const QJsonObject& step) {
        const QJsonArray boxes = step[QLatin1String("boxes")].toArray();
        const QJsonObject first = boxes.isEmpty() ? QJsonObject() : boxes.first().toObject();
        const QJsonObject whileOpen = first[QLatin1String("whileOpen")].toObject();
        BoxAnswerer answerer(KeyNamed(first[QLatin1String("answer")].toString()),
                             [this, whileOpen] { return Probe(Texts(), whileOpen); });
        if (step.contains(QLatin1String("click"))) {
            QWidget* target = form->findChild<QWidget*>(step[QLatin1String("click")].toString());
            ASSERT_NE(target, nullptr) << step[QLatin1String("click")].toString().toStdString();
            Click(target);
        } else {
            Press(KeyNamed(step[QLatin1String("press")].toString()));
        }
        ASSERT_EQ(answerer.Seen().size(), static_cast<std::size_t>(boxes.size()));
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            const QJsonObject expected = boxes[i].toObject();
            const SeenBox& box = answerer.Seen()[static_cast<std::size_t>(i)];
            const bool error = expected.contains(QLatin1String("error"));
            const QString text = error ? expected[QLatin1String("error")].toString()
                                       : MessageText(expected[QLatin1String("message")].toString());
            EXPECT_EQ(box.title, QString::fromUtf8(form::kApplicationTitle));
            EXPECT_EQ(box.text.toStdString(), text.toStdString());
            EXPECT_EQ(box.icon, error ? QMessageBox::Critical : QMessageBox::NoIcon);
            EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
            if (i == 0) {
                std::map<QString, QString> open;
                for (const QString& name : whileOpen.keys()) open[name] = whileOpen[name].toString();
                EXPECT_EQ(box.whileOpen.toStdString(), Probe(open, whileOpen).toStdString()) << "while the box was open";
            }
        }
    }

    static QString MessageText(const QString& name) {
        if (name == QLatin1String("EmptyField")) return QString::fromUtf8(calc::kEmptyFieldMessage);
        if (name == QLatin1String("Width")) return QString::fromUtf8(calc::kWidthMessage);
        ADD_FAILURE() << "no message named " << name.toStdString();
        return {};
    }

    void Expect(const QJsonObject& expect, const std::map<QString, QString>& remembered) {
        if (expect.contains(QLatin1String("focus"))) {
            const QString focus = expect[QLatin1String("focus")].toString();
            EXPECT_TRUE(QTest::qWaitFor([&] { return FocusName() == focus; })) << "focus on " << FocusName().toStdString();
        }
        const auto texts = Texts();
        const QJsonObject named = expect[QLatin1String("texts")].toObject();
        for (const QString& name : named.keys()) {
            ASSERT_EQ(texts.count(name), 1u) << name.toStdString();
            EXPECT_EQ(texts.at(name).toStdString(), named[name].toString().toStdString()) << name.toStdString();
        }
        if (expect[QLatin1String("unchanged")].toBool()) {
            EXPECT_EQ(texts, remembered);
        }
        if (expect.contains(QLatin1String("allEmptyBut"))) {
            const QJsonObject kept = expect[QLatin1String("allEmptyBut")].toObject();
            for (const auto& [name, text] : texts) {
                SCOPED_TRACE(name.toStdString());
                EXPECT_EQ(text.toStdString(), kept[name].toString().toStdString());
            }
        }
    }

    void Play(const QJsonArray& steps) {
        std::map<QString, QString> remembered;
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QJsonObject step = steps[i].toObject();
            SCOPED_TRACE("step " + std::to_string(i + 1) + ": " +
                         QJsonDocument(step).toJson(QJsonDocument::Compact).toStdString());
            if (step.contains(QLatin1String("type"))) {
                TypePanel(step[QLatin1String("type")].toString(), step[QLatin1String("specimen")].toString());
            } else if (step.contains(QLatin1String("fill"))) {
                Fill(step[QLatin1String("fill")].toString(), step[QLatin1String("specimen")].toString());
            } else if (step.contains(QLatin1String("set"))) {
                const QJsonObject set = step[QLatin1String("set")].toObject();
                for (const QString& name : set.keys()) Field(name)->setText(set[name].toString());
            } else if (step.contains(QLatin1String("click")) || step.contains(QLatin1String("press"))) {
                Act(step);
            } else if (step.contains(QLatin1String("remember"))) {
                remembered = Texts();
            } else if (step.contains(QLatin1String("expect"))) {
                Expect(step[QLatin1String("expect")].toObject(), remembered);
            } else {
                FAIL() << "a step of no known kind";
            }
            if (HasFatalFailure()) return;
        }
    }
};

class SharedSession : public SessionTest, public ::testing::WithParamInterface<int> {};

TEST_P(SharedSession, PlaysAsWritten) {
    const QJsonObject session = SessionFile()[QLatin1String("sessions")][GetParam()].toObject();
    SCOPED_TRACE(session[QLatin1String("name")].toString().toStdString());
    Play(session[QLatin1String("steps")].toArray());
}

std::vector<int> SessionIndices() {
    std::vector<int> indices;
    for (qsizetype i = 0; i < SessionFile()[QLatin1String("sessions")].toArray().size(); ++i) {
        indices.push_back(static_cast<int>(i));
    }
    return indices;
}

// Each session is a test of its own, named after it.
std::string SessionName(const ::testing::TestParamInfo<int>& info) {
    std::string name;
    for (const QChar c : SessionFile()[QLatin1String("sessions")][info.param][QLatin1String("name")].toString()) {
        name += c.isLetterOrNumber() && c.unicode() < 128 ? static_cast<char>(c.unicode()) : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Sessions, SharedSession, ::testing::ValuesIn(SessionIndices()), SessionName);

TEST_F(SessionTest, ClearingInTheCompactViewEmptiesTheHiddenFieldsToo) {
    Fill(QStringLiteral("sensitized"), QStringLiteral("sensitized"));
    form->EditAddRate->setText(QStringLiteral("1/1"));
    Fill(QStringLiteral("asDelivered"), QStringLiteral("asDelivered"));
    Click(form->BtnClear);
    for (const QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_TRUE(edit->text().isEmpty());
    }
}

// A failed recalculation of the as-delivered specimen: the error box shows,
// the earlier result stays, and so do the stored rates it came from (the
// core stores a calculation's two rates together once its text is written),
// so the next ratio is formed from the rates the window shows.
TEST_F(SessionTest, FailedRecalculationKeepsTheShownResultAndItsRates) {
    Fill(QStringLiteral("asDelivered"), QStringLiteral("asDelivered"));
    Click(form->BtnOK);
    ASSERT_EQ(form->EditRate->text(), QStringLiteral("31.46/31.46"));
    const calc::StoredRates shown = Rates;

    Fill(QStringLiteral("asDelivered"), QStringLiteral("zeroPeriod"));
    {
        BoxAnswerer answerer;
        Click(form->BtnOK);
        ASSERT_EQ(answerer.Seen().size(), 1u);
        EXPECT_EQ(answerer.Seen().front().text, QStringLiteral("Floating point division by zero."));
        EXPECT_EQ(answerer.Seen().front().icon, QMessageBox::Critical);
    }
    EXPECT_EQ(form->EditRate->text(), QStringLiteral("31.46/31.46"));
    EXPECT_EQ(Rates.Rate1, shown.Rate1);
    EXPECT_EQ(Rates.Rate2, shown.Rate2);

    Click(form->ImageMore);
    Fill(QStringLiteral("sensitized"), QStringLiteral("sensitized"));
    Click(form->BtnAddOK);
    EXPECT_EQ(form->LabelRateBi->text(), QStringLiteral("4"));
}

TEST_F(SessionTest, ClosingAsksNothing) {
    Fill(QStringLiteral("asDelivered"), QStringLiteral("asDelivered"));
    Click(form->BtnOK);
    BoxAnswerer answerer;
    EXPECT_TRUE(form->close());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(answerer.Seen().size(), 0u);
}

} // namespace

namespace {

// The first columns of a field as it is drawn.
QImage LeftPart(QLineEdit* edit, int width) {
    return edit->grab().toImage().copy(0, 0, width, edit->height());
}

// A result wider than its field shows its start, as a Windows edit control
// does: the field is disabled, so nobody could scroll back to the first rate.
TEST_F(SessionTest, ALongResultShowsItsStart) {
    BoxAnswerer answerer;
    Click(form->ImageMore);
    struct Panel {
        QString name;
        QWidget* button;
        QLineEdit* result;
    };
    const Panel panels[] = {
        {QStringLiteral("asDelivered"), form->BtnOK, form->EditRate},
        {QStringLiteral("sensitized"), form->BtnAddOK, form->EditAddRate},
    };
    for (const Panel& panel : panels) {
        SCOPED_TRACE(panel.name.toStdString());
        // Twice: every write shows the start, not only the first.
        for (int round = 0; round < 2; ++round) {
            Fill(panel.name, QStringLiteral("asDelivered"));
            Click(panel.button);
            Fill(panel.name, QStringLiteral("tinyPeriods"));
            Click(panel.button);
            const QString result = panel.result->text();
            ASSERT_EQ(result, QStringLiteral("62915608576000/62915608576000"));
            ASSERT_GT(panel.result->fontMetrics().horizontalAdvance(result), panel.result->width());

            // What the field shows on the left is what a field holding only
            // the start of the text (which fits) shows there.
            const int width = panel.result->width() * 2 / 3;
            const QImage shown = LeftPart(panel.result, width);
            const QString start = result.left(16);
            ASSERT_LT(panel.result->fontMetrics().horizontalAdvance(start), panel.result->width() - 10);
            panel.result->setText(start);
            EXPECT_EQ(shown, LeftPart(panel.result, width)) << "the field shows the end of its text";
        }
    }
    EXPECT_TRUE(answerer.Seen().empty());
}

} // namespace
