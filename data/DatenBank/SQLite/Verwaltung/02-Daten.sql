-- The rows of a new project database (SQLite): the system project 1 with the
-- database version 5712, its section 1 and component 1, the page head row 0.
INSERT INTO PRO (PROnr, PROkurz, PROlang, PRObauherr, PROort, USRnr, Version, PROsuch) VALUES (1, '', 'Systemprojekt', '', '', 0, 5712, '')
INSERT INTO ABS (ABSnr, PROnr, ABSkurz, ABSlang, ABSsuch) VALUES (1, 1, '', 'Systemabschnitt', '')
INSERT INTO BTL (BTLnr, ABSnr, PLNnr, BTLkurz, BTLlang, BTLsuch) VALUES (1, 1, 0, '', 'Systembauteil', '')
INSERT INTO HeadFoot (Nr, Txt, Img, Frame, Width, ImgHoehe) VALUES (0, 'Projekt: %pro' || char(13, 10) || 'Abschnitt: %abs' || char(13, 10) || 'Bauherr: %bhr' || char(13, 10) || 'Ort: %ort', NULL, 1023, 1, 20)
