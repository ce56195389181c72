/*
 * Asks BlueZ over the system bus for its whole object tree in one call, and picks the connected
 * devices out of the reply. The coroutine is suspended meanwhile, and an error or timeout gives an
 * empty list.
 */
#include "linux/BlueZ.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>

#include <QCoroDBusPendingCall>

QCoro::Task<QList<Bluetooth::Device>> BlueZ::connectedDevices() {
    constexpr int patienceMs = 5000;
    auto request = QDBusMessage::createMethodCall("org.bluez", "/", "org.freedesktop.DBus.ObjectManager",
                                                  "GetManagedObjects");
    // Where the service isn't running, the call fails instead of launching it.
    request.setAutoStartService(false);
    const QDBusPendingCall call = QDBusConnection::systemBus().asyncCall(request, patienceMs);
    const QDBusMessage reply = co_await call;

    QList<Device> devices;
    // The signature check also ensures that there is a first argument and that it fits the cast
    // below.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != "a{oa{sa{sv}}}")
        co_return devices;
    using Interfaces = QMap<QString, QVariantMap>;
    const auto objects = qdbus_cast<QMap<QDBusObjectPath, Interfaces>>(reply.arguments().first());
    for (const Interfaces& object : objects) {
        const QVariantMap device = object.value("org.bluez.Device1");
        if (!device.value("Connected").toBool())
            continue;
        devices.emplace_back().name = device.value("Alias", device.value("Name")).toString();
        // The battery is a separate interface of the same object; without it the level stays
        // unset, with it 85 becomes "85%".
        if (const QVariant level = object.value("org.bluez.Battery1").value("Percentage"); level.isValid())
            devices.last().mainLevel = QString::number(level.toInt()) + u'%';
    }
    co_return devices;
}
