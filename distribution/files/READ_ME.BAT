@ECHO OFF
REM Shows the notes at a DOS prompt. Elsewhere, open READ_ME.1ST in any text viewer.
MORE < READ_ME.1ST
