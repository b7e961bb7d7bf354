// stub
var InterfacePageConsoleAdministration = {};
