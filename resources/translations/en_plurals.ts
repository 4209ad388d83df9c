<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>velmio::FileTransferRqDialog</name>
    <message numerus="yes">
        <source>... and %n more file(s)</source>
        <translation>
            <numerusform>... and %n more file</numerusform>
            <numerusform>... and %n more files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 wants to transfer %n file(s) to your computer.
The total size of all files is %2</source>
        <extracomment>%1 is the sending participant&apos;s name, %2 the total size (e.g. &quot;1.4 MB&quot;)</extracomment>
        <translation>
            <numerusform>%1 wants to transfer %n file to your computer.
The size of the file is %2</numerusform>
            <numerusform>%1 wants to transfer %n files to your computer.
The total size of all files is %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmio::SchedulerSessionsList</name>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>The minutes of a scheduled session&apos;s length</extracomment>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour</source>
        <extracomment>The hours of a scheduled session&apos;s length (one hour; other counts use &quot;%n hours&quot;)</extracomment>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velmio::WaitingLoungeDialog</name>
    <message numerus="yes">
        <source>%n hours</source>
        <extracomment>A session&apos;s planned length in whole hours (two or more).</extracomment>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min</source>
        <extracomment>A session&apos;s planned length: minutes, alone or after the hours (&quot;1 hour 30 min&quot;).</extracomment>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
</context>
</TS>
