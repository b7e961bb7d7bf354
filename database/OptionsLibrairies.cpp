// The live library options, with their defaults.
#include "database/OptionsLibrairies.h"

#include <cstddef>

namespace tessaron {

// The stored layout: the original 48 bytes, each option at its original
// offset, then the image caps.
static_assert(sizeof(TypeOptionsLibrairies) == 60);
// debug takes byte 0, trace byte 1 and the five switches of xi bytes 2 to 6.
static_assert(offsetof(TypeOptionsLibrairies, assertions) == 7);
// database ends at 12; the int32_t in resultatbase asks for 4-byte alignment, so bytes 13 to 15
// are padding.
static_assert(offsetof(TypeOptionsLibrairies, resultatbase) == 16);
// resultatbase fills 16 to 23 and serveurhttp 24 and 25, then two bytes of padding.
static_assert(offsetof(TypeOptionsLibrairies, reseau) == 28);
// reseau takes 12 bytes, its last flag padded to 4, up to 39; the two transfer flags sit at 40 and
// 41.
static_assert(offsetof(TypeOptionsLibrairies, GuiCorva) == 44);
// Three 4-byte caps from 48 give the total of 60.
static_assert(offsetof(TypeOptionsLibrairies, images) == 48);

// The offsets are typed by hand and the asserts above check group starts, not the fields inside:
// profondeurpileappels at 20 is 16 plus 4, and has to be kept in step with the struct.
std::span<const TypeDeclOption> DeclOptionsLibrairies() {
  // Static storage is required because the returned span refers to this array after the call.
  static constexpr TypeDeclOption LOptions[] = {
      {u"debug", 0, u"active le mode de debug (accès aux menus + infos détaillées)"},
      {u"trace.actif", 1, u"activation des traces"},
      {u"xi.debugxi", 2, u"debug des xi"},
      {u"xi.decalagenumeros", 3,
       u"décalage numéros articles des xi (désactivez pour cacher les bugs)"},
      {u"xi.verifximodifie", 4, u"vérification de non validation"},
      {u"xi.verifindexes", 5, u"vérification des indexes"},
      {u"xi.IgnoreCheckCurrent", 6, u"ignore interdiction usage article \"courant\""},
      {u"assertions.asm_int_3", 7, u"Point d'arrêt automatique sur assertion fausse"},
      {u"netbase.affichageTrace", 8, u"Affichage du compte rendu de la lecture et écriture"},
      {u"netbase.verificationpostlecture", 9, u"Déclenche une vérification postlecture"},
      {u"netbase.boitechecktransactionclient", 10,
       u"Boite si création transaction pas en simulation côté client"},
      {u"netbase.NouvelleBaseCommeExemple", 11, u"Nouvelle base considérée comme base exemple"},
      {u"database.coutVerificateurs", 12, u""},
      {u"resultatbase.tracer", 16, u""},
      {u"resultatbase.tracerpileappel", 17, u""},
      {u"resultatbase.profondeurpileappels", 20,
       u"Profondeur pile d'appels (-1 pour tracer la pile complète)"},
      {u"serveurhttp.TracesThreadEcoute", 24,
       u"Active les traces du thread d'écoute du TServeurHttp"},
      {u"serveurhttp.ActiverKeepAlive", 25, u"Activer le keep-alive"},
      {u"reseau.TaillePaquetsFlux", 28, u"Taille des \"paquets\" lors de l'envoi de flux (en Ko)"},
      {u"reseau.TraceChargementBase", 32, u"Trace des temps de transfert de flux"},
      {u"reseau.TraceEvenementsCommunication", 36, u"Trace des évènements reseau"},
      {u"GestionTransfertFlux.CalculEmpreinteFluxComplet", 40,
       u"Calcule une empreinte du flux complet côté serveur"},
      {u"GestionTransfertFlux.TraceCalculFluxMinimal", 41,
       u"Activation trace de la fabrication du flux minimum"},
      {u"GuiCorva.DelaiEditabiliteDoubleClicMultilignes", 44,
       u"Pour que l'édition de cellule fonctionne avec élément multilignes"},
      {u"images.LargeurMax", 48, u"Largeur maximale d'une image lue (en pixels)"},
      {u"images.HauteurMax", 52, u"Hauteur maximale d'une image lue (en pixels)"},
      {u"images.PixelsMax", 56, u"Nombre maximal de pixels d'une image lue"},
  };
  return LOptions;
}

TypeOptionsLibrairies& OptionsLibrairies() {
  static TypeOptionsLibrairies LOptions;
  return LOptions;
}

bool AppliquerOptionsImages() {
  // A reference, so that the reset below changes the live options and not a copy.
  TypeOptionsImages& o = OptionsLibrairies().images;
  try {
    // The caps are passed by value here: a later change to the options needs another call to reach
    // the image readers.
    DefinirLimitesImageParDefaut({o.LargeurMax, o.HauteurMax, o.PixelsMax});
    return true;
  } catch (const EImageInvalide&) {
    // One refused cap resets all three, so that the options show what the readers really use.
    o = TypeOptionsImages{};
    // Runs inside the handler, so an exception raised here would leave the function.
    DefinirLimitesImageParDefaut({o.LargeurMax, o.HauteurMax, o.PixelsMax});
    return false;
  }
}

}  // namespace tessaron
