// stub
var Description_ServicesWeb = {};
