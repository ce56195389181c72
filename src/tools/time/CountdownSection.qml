import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.Time

// The dated countdowns, under the form that adds one.
ColumnLayout {
    id: root

    required property TimeTool tool
    property date date: tool.proposedCountdownDate()

    function add() {
        tool.addCountdown(title.text, date)
        title.clear()
    }

    spacing: 8

    RowLayout {
        Layout.fillHeight: false
        spacing: 6

        GlassField { id: title; placeholder: "What are you counting down to?"; onSubmitted: root.add() }
        DateField { label: "Date"; date: root.date; onEdited: date => root.date = date }
        PillButton { title: "Add"; symbol: "plus"; prominent: true; onClicked: root.add() }
    }

    Hint {
        visible: list.count === 0
        text: "Add a launch, exam, trip or birthday and see how long is left."
    }

    ScrollList {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 4
        showsIndicator: false
        model: KeyedModel { rows: root.tool.countdownRows }
        delegate: CountdownRow {
            width: list.width
            now: timeline.time
            onRemoved: root.tool.removeCountdown(row.id)
        }

        // Idle over an empty list, so that the first row is measured from the moment it is added.
        Timeline { id: timeline; interval: 60; running: list.count > 0 }
    }
}
