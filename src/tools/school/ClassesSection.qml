import QtQuick
import QtQuick.Layouts
import Tavrin.Kit
import Tavrin.School

// The next class, the form that adds one, and the timetable.
ColumnLayout {
    id: root

    required property SchoolTool tool
    property int weekday: tool.proposedWeekday()

    spacing: 6

    Label {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.tool.nextText
        size: 12.5
        weight: Font.DemiBold
    }

    RowLayout {
        spacing: 5

        GlassField { id: subject; placeholder: "Subject" }

        MenuButton {
            implicitWidth: 70
            implicitHeight: 26
            horizontalPadding: 8
            radius: 8
            fill: Ink.white(0.08)
            size: 12
            label: "Day"
            title: root.tool.weekdayNames[root.weekday - 1]
            items: root.tool.weekdayNames.map(name => ({ title: name, checked: name === title }))
            onChosen: index => root.weekday = index + 1
        }

        DateField {
            id: time
            label: "Time"
            showsDate: false
            date: root.tool.proposedTime()
            onEdited: date => time.date = date
        }

        GlassField { id: room; Layout.fillWidth: false; implicitWidth: 70; placeholder: "Room" }

        IconButton {
            symbol: "plus"
            label: "Add class"
            onClicked: {
                root.tool.addClass(subject.text, root.weekday, time.date, room.text)
                subject.clear()
                room.clear()
            }
        }
    }

    Hint {
        visible: list.count === 0
        text: "Add your weekly classes. The next one shows beside the notch 15 minutes before it starts."
    }

    ScrollList {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        showsIndicator: false
        spacing: 3
        model: KeyedModel { rows: root.tool.classRows }
        delegate: RemovableRow {
            id: entry

            required property var row

            removeLabel: "Remove class"
            onRemoved: root.tool.removeClass(row.id)

            Label { Layout.preferredWidth: 32; text: entry.row.day; size: 11; weight: Font.DemiBold; color: Ink.secondary }
            Label { Layout.preferredWidth: 44; text: entry.row.time }
            Label {
                Layout.fillWidth: true
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: entry.row.subject
                size: 12.5
                weight: Font.DemiBold
            }
            Label {
                Layout.fillWidth: true
                Layout.minimumWidth: Math.min(Math.ceil(implicitWidth), 90)
                text: entry.row.room
                size: 11
                color: Ink.secondary
            }
        }
    }
}
