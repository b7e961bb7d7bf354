// stub
var WSHistoriqueAdministration = {};
