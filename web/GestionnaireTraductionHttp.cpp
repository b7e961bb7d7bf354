// The translation script of a web space: cache, line form, common texts and
// day names.
#include "web/GestionnaireTraductionHttp.h"

#include <array>
#include <span>
#include <string>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/Mathematique.h"
#include "web/DeclarationFichiersHttp.h"

namespace tessaron {

namespace {

// Each text is a resource string named by its key.
using TableTraductions = std::span<const TChaineRessource>;

// Sent only when the space loads ObjetApplicationConsoles. A key is written into the script as it
// stands, so renaming one here means renaming it wherever the browser scripts look it up.
constexpr TChaineRessource KTradPrincipal[] = {
    {"principal.patience", u"Veuillez patienter..."},
    {"principal.chargement", u"Chargement en cours"},
    {"principal.transfertFichier", u"Transfert du fichier"},
    {"principal.messageEchecChargement", u"La commande de chargement de la base a échoué : "},
};
// The keys begin with "principal." but the table does not depend on ObjetApplicationConsoles:
// ObjetMessage or FenetreModale_InformationConfirmation brings it in.
constexpr TChaineRessource KTradMessage[] = {
    {"principal.fermer", u"Fermer"},     {"principal.oui", u"Oui"},
    {"principal.non", u"Non"},           {"principal.annuler", u"Annuler"},
    {"principal.affecter", u"Affecter"},
};
// The marks #1 and #2 in the page numbering text go out unreplaced, since nothing in the line
// building fills them.
constexpr TChaineRessource KTradListe[] = {
    {"liste.doublon", u"Ce nom est déjà dans la liste !"},
    {"liste.creationImpossible", u"Création impossible"},
    {"liste.editionImpossible", u"Edition impossible"},
    {"liste.suppressionImpossible", u"Suppression impossible"},
    {"liste.suppressionSelection", u"Voulez-vous supprimer la sélection ?"},
    {"liste.erreurDate", u"La date doit être de la forme dd/mm/aaaa"},
    {"liste.tailleMaxSaisie", u"Vous avez atteint la taille maximale possible."},
    {"liste.creer", u"Créer"},
    {"liste.modifier", u"Modifier"},
    {"liste.supprimer", u"Supprimer"},
    {"liste.premierePage", u"Première page"},
    {"liste.pagePrecedente", u"Page précédente"},
    {"liste.pageSuivante", u"Page suivante"},
    {"liste.dernierePage", u"Dernière page"},
    {"liste.numerotationPage", u"Page #1 / #2"},
    {"liste.nouveau", u"Nouveau"},
};
constexpr TChaineRessource KTradTreeView[] = {
    {"treeview.interdit", u"Interdit"},
    {"treeview.supprimer", u"Supprimer"},
    {"treeview.InclureDans", u"Inclure dans"},
    {"treeview.InclureDansRacine", u"Inclure dans racine"},
    {"treeview.Deplacer", u"Déplacer"},
};
constexpr TChaineRessource KTradImpression[] = {
    {"fenetreImpression.FormatDImpression", u"Format d'impression"},
    {"fenetreImpression.GrandFormat", u"Grand format"},
    {"fenetreImpression.MoyenFormat", u"Moyen format"},
    {"fenetreImpression.PetitFormat", u"Petit format"},
    {"fenetreImpression.TresPetitFormat", u"Très petit format"},
};
constexpr TChaineRessource KTradCouleur[] = {
    {"Fenetre_SelecteurCouleur.Titre", u"Choix de la couleur"},
};
// The KIV and ReleveNotes keys are not filtered by product: the whole table goes out as soon as
// ObjetFenetre_GenerationPdf is loaded.
constexpr TChaineRessource KTradPdf[] = {
    {"GenerationPDF.Generer", u"Générer"},
    {"GenerationPDF.TitreCommande", u"Générer un PDF"},
    {"GenerationPDF.Titre", u"Options de génération du PDF"},
    {"GenerationPDF.Orientation", u"Orientation"},
    {"GenerationPDF.Portrait", u"Portrait"},
    {"GenerationPDF.Paysage", u"Paysage"},
    {"GenerationPDF.TaillePoliceSouhaitee", u"Souhaitée"},
    {"GenerationPDF.TaillePoliceMinAutorisee", u"Minimale autorisée"},
    {"GenerationPDF.KIV.TaillePoliceCours", u"Taille de police dans les cours"},
    {"GenerationPDF.KIV.CouleurCours", u"Couleur des cours"},
    {"GenerationPDF.KIV.Aucune", u"Aucune"},
    {"GenerationPDF.KIV.FondCouleur", u"Fond en couleur"},
    {"GenerationPDF.KIV.TexteCouleur", u"Texte en couleur"},
    {"GenerationPDF.KIV.AucunRenvoi", u"Aucun renvoi"},
    {"GenerationPDF.KIV.Renvois", u"Renvois"},
    {"GenerationPDF.KIV.RenvoiSousChaqueGrille", u"Sous chaque grille (max. 3 lignes)"},
    {"GenerationPDF.KIV.RenvoiApresChaquePage", u"Après chaque page"},
    {"GenerationPDF.KIV.RenvoiRegroupeFin", u"Regroupés à la fin"},
    {"GenerationPDF.ReleveNotes.TaillePoliceNotes", u"Taille de police pour les notes"},
    {"GenerationPDF.ReleveNotes.TaillePolicePied",
     u"Taille de police pour les appréciations et le pied"},
    {"GenerationPDF.ReleveNotes.HauteurService", u"Hauteur d'un service"},
    {"GenerationPDF.ReleveNotes.Minimum", u"Minimum"},
    {"GenerationPDF.ReleveNotes.Maximum", u"Maximum"},
    {"GenerationPDF.ReleveNotes.AdapterHauteurApp", u"Adapter la hauteur aux appréciations"},
};
// Kept apart from KTradPdf in spite of the shared key prefix, because another object,
// ObjetFenetre_LienPdf, decides whether it is sent. The %s is still in the text when the line is
// written.
constexpr TChaineRessource KTradLienPdf[] = {
    {"GenerationPDF.Lien.TitreLienPDF", u"Le PDF a été généré"},
    {"GenerationPDF.Lien.LienValidePendant", u"Ce lien est valide pendant %s secondes"},
    {"GenerationPDF.Lien.CliquerIci", u"Cliquer ici pour ouvrir le PDF"},
};
// The one table added without a condition, so a space that loads none of the tested objects still
// gets these texts.
constexpr TChaineRessource KTradConnexion[] = {
    {"connexion.ErreurConnexionInterrompue", u"Connexion interrompue !"},
    {"connexion.Deconnecter", u"Vous avez été déconnecté"},
    {"connexion.SeConnecter", u"Se connecter"},
    {"requete.validationEchec", u"La validation a échoué."},
    {"requete.erreur", u"Une erreur s'est produite"},
    {"requete.identifiantsRefuses",
     u"Identifiant ou mot de passe du superviseur refusé : rien n'a été modifié. Rechargez la page "
     u"et saisissez l'identifiant %s avec le mot de passe défini sur le serveur par « "
     u"TessaronConsole mot-de-passe-spr »."},
    {"requete.tropDEssais",
     u"Trop de mots de passe faux : rien n'a été modifié. Réessayez dans quelques minutes."},
    {"requete.serveurMuet",
     u"Le serveur ne répond pas : rien n'a été modifié. Vérifiez qu'il tourne (TessaronConsole "
     u"serveurs), puis rechargez la page."},
    {"upload.echecSelection",
     u"Le fichier sélectionné n'est pas valide. Il doit avoir l'extension %s"},
};

// As a French system names them, from Monday: never the process's locale,
// which would change the script and its URL.
constexpr std::array<const char16_t*, 7> KJoursTraduction = {
    u"lundi", u"mardi", u"mercredi", u"jeudi", u"vendredi", u"samedi", u"dimanche"};
// Must keep the order of KJoursTraduction, Monday first: index 2 is "mercredi" there and "mer."
// here.
constexpr std::array<const char16_t*, 7> KJoursCourtsTraduction = {
    u"lun.", u"mar.", u"mer.", u"jeu.", u"ven.", u"sam.", u"dim."};

// Replaces in place, from left to right. ACherche must not be empty, as an empty search matches at
// every position and the loop would never end.
void RemplacerToutTraduction(UString& ATexte, UStringView ACherche, UStringView ARemplace) {
  size_t p = 0;
  while ((p = ATexte.find(ACherche, p)) != UString::npos) {
    ATexte.replace(p, ACherche.size(), ARemplace);
    // Steps over the text just inserted. Without this, turning a quote into backslash-quote would
    // find its own quote again and loop forever.
    p += ARemplace.size();
  }
}

}  // namespace

// Builds one script line: the key principal.oui with the text Oui gives
// GTraductions.add("principal.oui", "Oui"); and a line end. Only the text is escaped, so a key
// must hold no quote, backslash or line break.
UString TGestionnaireTraductionHttp::LigneTraduction(UStringView ACle, UStringView ATexte) {
  UString LTexte(ATexte);
  // A raw line break would cut the script's string literal in two, so each CR LF pair becomes an
  // HTML break.
  RemplacerToutTraduction(LTexte, u"\r\n", u"<br>");
  RemplacerToutTraduction(LTexte, u"\"", u"\\\"");
  // Must come after the quote step. A text that already held \" has just become \\" and would
  // close the literal early; this brings it back to \", so quotes escaped beforehand and plain
  // ones end up the same.
  RemplacerToutTraduction(LTexte, u"\\\\\"", u"\\\"");
  return u"GTraductions.add(\"" + UString(ACle) + u"\", \"" + LTexte + u"\");\r\n";
}

// Builds a space's script on first request and serves it from the cache afterwards. Returns null
// for a space that is not translated; otherwise the pointer leads into the cache and the caller
// does not own it.
const TGestionnaireTraductionHttp::TypeValeurTraduction* TGestionnaireTraductionHttp::Valeur(
    uint8_t AEspace) {
  if (!EstEspaceTraduit(AEspace)) return nullptr;
  auto e = FValeursTraductions.find(AEspace);
  if (e == FValeursTraductions.end()) {
    // An earlier build stopped by an exception may have left half a script in FPage; it must not
    // end up at the head of this one.
    FPage.clear();
    ConstruirePage(AEspace);
    TypeValeurTraduction v;
    v.Valeur = std::move(FPage);
    // The checksum is taken from the finished script and kept as decimal text, so any change of
    // text, key or order changes it.
    v.CRC32 = U(std::to_string(TMethodesMathematique::Crc32(UStringView(v.Valeur))));
    // A moved-from string has no guaranteed content, so it is emptied explicitly.
    FPage.clear();
    // The entry is stored only once the page is complete: if ConstruirePage throws, the cache
    // stays as it was and the next request builds again.
    e = FValeursTraductions.emplace(AEspace, std::move(v)).first;
  }
  return &e->second;
}

// Returns a copy of the script, empty for an untranslated space. It shares its cache entry with
// GetCRC32, so the two agree whichever is called first.
UString TGestionnaireTraductionHttp::GetPage(uint8_t AEspace) {
  const auto* v = Valeur(AEspace);
  return v != nullptr ? v->Valeur : UString();
}

UString TGestionnaireTraductionHttp::GetCRC32(uint8_t AEspace) {
  const auto* v = Valeur(AEspace);
  return v != nullptr ? v->CRC32 : UString();
}

TypeEnsembleString TGestionnaireTraductionHttp::GetListeFichiersJs(uint8_t AEspace) {
  // Without a declaration the list is empty, which leaves only KTradConnexion in the common texts.
  return FDeclarationFichiersHttp != nullptr ? FDeclarationFichiersHttp->GetListeFichiersJs(AEspace)
                                             : TypeEnsembleString();
}

// Picks the tables by the script objects the space loads, so a page carries no texts for absent
// widgets. The order of the tests is the order in the script, and changing it changes the
// checksum.
void TGestionnaireTraductionHttp::AjouterTextesCommuns(uint8_t AEspace) {
  const TypeEnsembleString LObjets = GetListeFichiersJs(AEspace);
  auto Charge = [&LObjets](const char16_t* ANom) { return LObjets.Contains(UString(ANom)); };
  auto AjouterTable = [this](TableTraductions ATable) {
    for (const auto& t : ATable) Ajouter(DepuisUtf8(t.Nom), Charger(t));
  };
  if (Charge(u"ObjetApplicationConsoles")) AjouterTable(KTradPrincipal);
  // One test for both objects, so a space that loads the two still gets the table once.
  if (Charge(u"ObjetMessage") || Charge(u"FenetreModale_InformationConfirmation"))
    AjouterTable(KTradMessage);
  if (Charge(u"ObjetListe")) AjouterTable(KTradListe);
  if (Charge(u"ObjetTreeView")) AjouterTable(KTradTreeView);
  if (Charge(u"ObjetFenetre_Impression")) AjouterTable(KTradImpression);
  if (Charge(u"ObjetFenetre_SelecteurCouleur")) AjouterTable(KTradCouleur);
  if (Charge(u"ObjetFenetre_GenerationPdf")) AjouterTable(KTradPdf);
  if (Charge(u"ObjetFenetre_LienPdf")) AjouterTable(KTradLienPdf);
  AjouterTable(KTradConnexion);
}

// All seven names go out under the same key, so only their order tells the days apart: the first
// "Jours" line is Monday, the seventh Sunday.
void TGestionnaireTraductionHttp::AjouterJours() {
  for (const char16_t* j : KJoursTraduction) Ajouter(u"Jours", j);
  for (const char16_t* j : KJoursCourtsTraduction) Ajouter(u"JoursCourt", j);
}

}  // namespace tessaron
