// The description of the console's web services (WS_Description), built
// once from Description_ServicesWeb (script\SOAP\WS\Description_ServicesWeb.js,
// written by the build from the server's port types; it loads last).
var Description_WS = {
  description: null,
  obtenir: function () {
    if (!Description_WS.description) {
      if (typeof Description_ServicesWeb !== "object" || !Description_ServicesWeb) {
        throw new Exception(MessagesUnite.texte("descriptionAbsente"));
      }
      Description_WS.description = WS_Description.depuisDonnees(Description_ServicesWeb);
    }
    return Description_WS.description;
  }
};
