// stub
var InterfaceAffichagePageSuiviConnexions = {};
