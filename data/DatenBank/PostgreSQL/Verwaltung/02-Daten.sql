-- The rows of a new project database (PostgreSQL): the system project 1 with the
-- database version 5712, its section 1 and component 1, the page head row 0.
-- The identity counters go on after the rows given here.
INSERT INTO PRO (PROnr, PROkurz, PROlang, PRObauherr, PROort, USRnr, Version, PROsuch) VALUES (1, '', 'Systemprojekt', '', '', 0, 5712, '')
INSERT INTO ABS (ABSnr, PROnr, ABSkurz, ABSlang, ABSsuch) VALUES (1, 1, '', 'Systemabschnitt', '')
INSERT INTO BTL (BTLnr, ABSnr, PLNnr, BTLkurz, BTLlang, BTLsuch) VALUES (1, 1, 0, '', 'Systembauteil', '')
INSERT INTO HeadFoot (Nr, Txt, Img, Frame, Width, ImgHoehe) VALUES (0, 'Projekt: %pro' || chr(13) || chr(10) || 'Abschnitt: %abs' || chr(13) || chr(10) || 'Bauherr: %bhr' || chr(13) || chr(10) || 'Ort: %ort', NULL, 1023, 1, 20)
SELECT setval(pg_get_serial_sequence('pro', 'pronr'), 1)
SELECT setval(pg_get_serial_sequence('abs', 'absnr'), 1)
SELECT setval(pg_get_serial_sequence('btl', 'btlnr'), 1)
