// stub
var InterfaceEnteteConsoleAdministration = {};
