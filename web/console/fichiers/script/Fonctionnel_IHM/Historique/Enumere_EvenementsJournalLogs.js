// stub
var Enumere_EvenementsJournalLogs = {};
