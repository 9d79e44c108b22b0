-- The workstation's database, with a few patients. Text compares without regard to case, as on SQL Server.

CREATE TABLE Patient (
    PatID           nvarchar(38) COLLATE NOCASE PRIMARY KEY DEFAULT (hex(randomblob(16))),
    PatNumber       nvarchar(30) COLLATE NOCASE NOT NULL,
    PatFirstName    nvarchar(50) COLLATE NOCASE,
    PatMiddleName   nvarchar(50) COLLATE NOCASE,
    PatLastName     nvarchar(50) COLLATE NOCASE,
    PatDOB          datetime,
    PatAltNumber    nvarchar(30) COLLATE NOCASE,
    PatGender       nchar(1) DEFAULT 'U',
    PatEthnicCode   nchar(1) DEFAULT 'U',
    PatSmoking      tinyint,
    PatAstma        tinyint,
    PatLastModified datetime
);

CREATE TABLE test (
    tstid   nvarchar(38) COLLATE NOCASE PRIMARY KEY,
    patid   nvarchar(38) COLLATE NOCASE NOT NULL REFERENCES Patient,
    tstkind int NOT NULL
);

INSERT INTO Patient VALUES
    ('P1', '10001', 'Maria', 'L',  'Alvarez', '1961-04-12 00:00:00', '900-11-2233', 'F', 'H', 0,    0,    '2024-01-08 10:15:00'),
    ('P2', '10002', 'Sean',  NULL, 'O''Neil', '1948-11-30 00:00:00', '900445566',   'M', 'C', 255,  0,    '2024-01-09 14:40:00'),
    ('P3', '10003', 'Aoife', 'M',  'O''Neil', '1979-02-03 00:00:00', NULL,          'F', 'C', NULL, NULL, '2024-02-21 09:05:00'),
    ('P4', '10004', 'Wei',   NULL, 'Zhang',   '1961-04-12 00:00:00', '900-77-8899', 'M', 'A', 0,    255,  '2024-03-01 16:20:00');

INSERT INTO test VALUES ('T1', 'P1', 1), ('T2', 'P4', 2);
