// The engineering options: defaults, the process-wide record, and the list
// of options built from the record's description.
#include "school/model/settings/OptionsNebrix.h"

#include <cstring>
#include <utility>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"

namespace tessaron {

TS_RESOURCESTRING(RS_OptionNebrixInconnue, u"Option %s inconnue");
TS_RESOURCESTRING(RS_OptionNebrixTypeIncorrect, u"Option %s : type de valeur incorrect");
// The number shown is the refused ordinal for an enumeration, and for a set the whole refused bit
// value, not just the bits in excess.
TS_RESOURCESTRING(RS_OptionNebrixHorsLimites, u"Option %s : valeur hors limites (%d)");

namespace {

// A row is found by its full dotted name, not by its position, so a renamed field needs its row
// renamed too.
struct TypeTexteOptionNebrix {
  const char16_t* Nom;
  const char16_t* Description;
};

// The options' descriptions, in declaration order.
constexpr TypeTexteOptionNebrix KTextesOptionsNebrix[] = {
    {u"debug", u"active le mode de debug (accès aux menus + infos détaillées)"},
    {u"EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences",
     u"MALVERO - Paramètre > Abs : activer l'option qui permet de ne pas compter les DJ où l'élève "
     u"est en stage"},
    {u"STSSconetCommun.ImportSiecle", u"Active l'import SIECLE commun KIV MALVERO"},
    {u"STSSconetCommun.ImportSTSNouvelleBase",
     u"Active l'import STS création nouvelle commun KIV MALVERO"},
    {u"STSSconetCommun.ImportSTSBaseSupplementaire",
     u"Active l'import STS d'un 2ème établissement commun KIV MALVERO"},
    {u"STSSconetCommun.ImportSTSCorrespondance",
     u"Active l'import STS établir correspondance commun KIV MALVERO"},
    {u"STSSconetCommun.ImportSTSMaj", u"Active l'import STS maj professeurs commun KIV MALVERO"},
    {u"STSSconetCommun.ExportSiecleCommun",
     u"Active l'export des liens groupes élèves commun KIV MALVERO"},
    {u"STSSconetCommun.ExportSTSCommun", u"Active l'export des services commun KIV MALVERO"},
    {u"PasDAbsencesSurSemainesFeriees", u"Pas d'absences sur semaines completes fériées"},
    {u"VerificateurSuperpositionCours", u"Vérification de la suprposition des cours"},
    {u"exportxmlversent.aveccommentairedomaine", u"ajoute en commentaire le domaine en chaine"},
    {u"imanuelsnathan.exporterfluxdansfichiers", u"exporter flux vers des fichiers pour tests"},
    {u"imanuelsnathan.dossierexport", u"dossier export pour tests"},
    {u"imanuelsnathan.utiliserurldetest", u"utiliser l'url de test"},
    {u"imanuelsnathan.urltest", u"url de test"},
    {u"imanuelsnathan.urlNathanDEV", u"url de developpement NATHAN"},
    {u"GestionSemaines.ModeVerrou",
     u"Politique des modifs annuelles sur les semaines verrouillées"},
    {u"GestionSemaines.EmpecherElevesEnCommunCoursFreres",
     u"Elèves en commun impossible pour des cours frères"},
    {u"evaluateur.activer_surdiagnostics", u"activation des surdiagnostics"},
    {u"evaluateur.tracer_lundi_neweval", u"tracer nouvelles évaluations lundi matin"},
    {u"evaluateur.forcer_mode_automatique",
     u"Force les évaluations en mode automatique, pour tests interactifs"},
    {u"evaluateur.optimiser_cousins_peres_homogenes",
     u"Optimise la recherche des cousins pour cours pères homogènes"},
    {u"evaluateur.max_agencements_pere_désancres", u"Limite pour les cours pères désancrés"},
    {u"evaluateur.avec_cache_parties_liees", u"Active le cache pour les parties liées"},
    {u"LiensPossiblesDansCoursEtGroupe",
     u"Autorise ou non des mettre des ressources liées dans les groupes et cours"},
    {u"AvecServiceConversionBase", u"Utiliser le service de conversion de base"},
    {u"wexo.guiplus", u"débride ou complète certaines GUI"},
    {u"wexo.trace",
     u"traces dans tests unitaires métier (import, cours complexes, répartition salles"},
    {u"wexo.tmp", u"debug tmp, code d'aide au debug/inspection"},
    {u"date_effet.AvecOubli", u"Avec écrasement des historiques \"futurs\" existant déjà"},
    {u"date_effet.AfficherBarreDateAction",
     u"Afficher le choix de la date d'effet dans les barres de titre, utilisée pour actions"},
    {u"date_effet.AfficherBarreDateAff",
     u"Afficher le choix de la date d'effet dans les barres de titre, utilisée pour affichage"},
    {u"remplacement_service_prev", u"Fusion : utiliser les services previsionnels sources"},
    {u"CoursComplexes.SimulerGenererGroupesDesOuvertureFiche",
     u"Montrer dès l'ouverture les noms de groupes qui seraient générés"},
    {u"CoursComplexes.LimiteNbPartiesCompletantPartition",
     u"Ne pas réutiliser une partition s'il faut y créer plus de N nouvelles parties"},
    {u"CoursComplexes.RestreindreModeStdPermutable",
     u"Restreindre la répartition StdPermutable au cas 3 profs 2 classes"},
    {u"CoursComplexes.AdapterUtilisationMatieresGeneriques",
     u"Ignorer les matières générique pour répartir un cours n'en ayant pas"},
    {u"NotifDebugImportAffichee",
     u"Affiche les notifications de debug pour l'import depuis une autre base."},
    {u"EnregistreTempsImports",
     u"Enregistre dans un fichier le temps mis par l'import des données depuis une autre base."},
    {u"ConversionGrilleBaseSource",
     u"Convertire les paramètres de grille de la base source si necessaire pour la fusion de deux "
     u"bases"},
    {u"ZodOravoro.URL", u"URL d'import ou d'export ZodOravoro"},
    {u"ZodOravoro.CheminSupp", u"Chemin supplémentaire du flux commun import et export"},
    {u"ZodOravoro.CheminExport", u"Chemin supplémentaire spécifique à l'export"},
    {u"ZodOravoro.CheminImport", u"Chemin supplémentaire spécifique à l'import"},
    {u"ZodOravoro.CheminTache",
     u"Chemin supplémentaire spécifique à l'interrogation de l'etat d'une tâche"},
    {u"InhiberChiffrementQCM", u"Inhiber le chiffrement des fichiers QCM"},
    {u"TraceRattachementsCDTsAuto", u"Activer la trace dans Rattachements CDTs auto"},
    {u"ForcerImportAUTOKIV", u"Forcer L'import AUTO KIV (ne plus appliquer le temps de latence)"},
    {u"UtiliseTFileLogger", u"Utiliser un file logger pour l'import depuis une autre base"},
    {u"LatenceImportAutomatique", u"Latence import automatique KIV (en secondes)"},
    {u"UtiliseFonctionArdovalDomaineLien",
     u"Ardoval : Utiliser ma fonction pour tester le domaine des liens"},
    {u"NouvelleSuppressionRessource",
     u"Suppression des ressources et élèves : suppression commune avec listes à l'intérieur des "
     u"messages"},
};

// Option names that a C++ field cannot spell.
UString NomOptionDeChampNebrix(const UString& AChamp) {
  // The test is on the bare field name, before the record's prefix is added. The accented spelling
  // it returns is the one that the description table and every lookup by name must use; the plain
  // C++ spelling is unknown to them.
  if (AChamp == u"max_agencements_pere_desancres") return u"max_agencements_pere_désancres";
  return AChamp;
}

// A name without a row gets an empty text instead of an error, so a field added to the record but
// not to the table is still listed, only without a description.
const char16_t* DescriptionOptionNebrix(const UString& ANom) {
  for (const auto& t : KTextesOptionsNebrix)
    if (ANom == t.Nom) return t.Description;
  return u"";
}

// The kind chosen here decides which C++ type the read and write functions use at the field's
// address. Booleans are recognised by their descriptor before the switch because no branch of the
// switch yields Booleen.
TypeGenreOptionNebrix GenreOptionNebrix(const TInfoType* AType) {
  if (AType == InfoType<bool>()) return TypeGenreOptionNebrix::Booleen;
  switch (AType->Genre) {
    case tkEnumeration:
      return TypeGenreOptionNebrix::Enumere;
    case tkSet:
      return TypeGenreOptionNebrix::Ensemble;
    case tkUString:
      return TypeGenreOptionNebrix::Texte;
    // Every remaining type counts as Integer and is later accessed as an int32_t. A field of
    // another width or nature therefore needs its own case here before it joins the record, or the
    // access would not match its storage.
    default:
      return TypeGenreOptionNebrix::Integer;
  }
}

// Walks the record description depth first, carrying the name prefix and the offset from the
// outermost record. A nested record gives no entry of its own, only its fields.
void AjouterOptionsNebrix(const TInfoType* ARecord, const UString& APrefixe, size_t AOffset,
                          std::vector<TypeDeclOptionNebrix>& AOptions) {
  for (const auto& c : ARecord->Champs) {
    const UString LNom = APrefixe + NomOptionDeChampNebrix(c.Nom);
    if (c.Type->Genre == tkRecord) {
      // Field offsets are relative to the record that holds them, so each level adds its own. With
      // evaluateur at offset E and a field at F inside it, the entry gets the prefix "evaluateur."
      // and the offset E + F, which can be applied directly to a TypeOptionsNebrix.
      AjouterOptionsNebrix(c.Type, LNom + u".", AOffset + c.OffsetCpp, AOptions);
      continue;
    }
    AOptions.push_back({LNom, DescriptionOptionNebrix(LNom), GenreOptionNebrix(c.Type), c.Type,
                        AOffset + c.OffsetCpp});
  }
}

// Turns the nil of TrouverOptionNebrix into an exception for the callers that cannot go on without
// the option. The reference stays valid because it points into a list that is built once and kept.
const TypeDeclOptionNebrix& DeclOptionNebrixNommee(UStringView ANom) {
  const auto* d = TrouverOptionNebrix(ANom);
  if (!d) throw EListError(Format(RS_OptionNebrixInconnue, {UString(ANom)}));
  return *d;
}

// The members of a set option as bits (sets of at most 32 members).
uint32_t LireEnsembleNebrix(const TInfoType* AType, const void* AValeur) {
  // Zeroed first because a set may occupy fewer than four bytes and the copy then leaves the rest
  // of r untouched. The copy is bounded by both sizes, so it neither reads past the field nor
  // writes past r.
  uint32_t r = 0;
  std::memcpy(&r, AValeur, std::min<size_t>(AType->TailleCpp, sizeof r));
  return r;
}

// A local static, filled with the defaults on first use, so that code running during static
// initialisation also finds a complete record. Replacement, the temporary guard and the options
// file's wrapper all work on this one object.
TypeOptionsNebrix& OptionsNebrixProcessus() {
  static TypeOptionsNebrix LOptions = OptionsNebrixParDefaut();
  return LOptions;
}

}  // namespace

TypeOptionsNebrix OptionsNebrixParDefaut() {
  // The record starts cleared, and the lines below set only what differs from that. An option not
  // named here defaults to false, 0, the first enumerator or an empty text; ExportSiecleCommun and
  // ExportSTSCommun, for example, stay off while the imports are on.
  TypeOptionsNebrix o;
  o.STSSconetCommun.ImportSiecle = true;
  o.STSSconetCommun.ImportSTSNouvelleBase = true;
  o.STSSconetCommun.ImportSTSBaseSupplementaire = true;
  o.STSSconetCommun.ImportSTSCorrespondance = true;
  o.STSSconetCommun.ImportSTSMaj = true;
  o.VerificateurSuperpositionCours = TAV_ActifEnVerificationManuelle;
  o.imanuelsnathan.dossierexport = u"c:\\temp\\";
  // No test address is built in: an empty text until the options file gives one.
  o.GestionSemaines.ModeVerrou = cVerrousSemainesSecondaires;
  o.GestionSemaines.EmpecherElevesEnCommunCoursFreres = true;
  o.evaluateur.optimiser_cousins_peres_homogenes = true;
  o.evaluateur.max_agencements_pere_desancres = 240;
  // A set with the single member of ordinal 1, which LireOptionNebrix reports as the bit value 2.
  o.evaluateur.avec_cache_parties_liees = {cCacheArbre};
  o.LiensPossiblesDansCoursEtGroupe = true;
  o.AvecServiceConversionBase = true;
  o.date_effet.AvecOubli = true;
  o.CoursComplexes.SimulerGenererGroupesDesOuvertureFiche = true;
  o.CoursComplexes.LimiteNbPartiesCompletantPartition = 2;
  o.CoursComplexes.RestreindreModeStdPermutable = true;
  o.CoursComplexes.AdapterUtilisationMatieresGeneriques = true;
  // No exchange host pattern is built in either.
  o.ZodOravoro.CheminSupp = u"/netsync/api/flux";
  o.ZodOravoro.CheminExport = u"/envoi/async";
  o.ZodOravoro.CheminImport = u"/recup/async";
  o.ZodOravoro.CheminTache = u"/tache/";
  o.UtiliseTFileLogger = true;
  o.LatenceImportAutomatique = 200;
  o.NouvelleSuppressionRessource = true;
  return o;
}

const TypeOptionsNebrix& OptionsNebrix() {
  return OptionsNebrixProcessus();
}

// Assigns into the existing object, so a reference obtained earlier from OptionsNebrix stays valid
// and shows the new values at once.
void RemplacerOptionsNebrix(const TypeOptionsNebrix& AOptions) {
  OptionsNebrixProcessus() = AOptions;
}

// The exchange saves the current record and installs the new one in a single step. Guards must be
// destroyed in the reverse order of their creation: if the outer one went first, the inner one
// would afterwards put the outer one's options back.
TOptionsNebrixTemporaires::TOptionsNebrixTemporaires(const TypeOptionsNebrix& AOptions)
    : FAnciennes(std::exchange(OptionsNebrixProcessus(), AOptions)) {}

TOptionsNebrixTemporaires::~TOptionsNebrixTemporaires() {
  OptionsNebrixProcessus() = std::move(FAnciennes);
}

std::span<const TypeDeclOptionNebrix> DeclOptionsNebrix() {
  // Built on the first call, once even if several threads arrive together, and never modified
  // afterwards. The pointers handed out by TrouverOptionNebrix rely on this, since a vector that
  // grew could move its elements.
  static const std::vector<TypeDeclOptionNebrix> LOptions = [] {
    std::vector<TypeDeclOptionNebrix> v;
    AjouterOptionsNebrix(InfoType<TypeOptionsNebrix>(), {}, 0, v);
    return v;
  }();
  return LOptions;
}

const TypeDeclOptionNebrix* TrouverOptionNebrix(UStringView ANom) {
  for (const auto& d : DeclOptionsNebrix())
    if (d.Nom == ANom) return &d;
  return nullptr;
}

TypeValeurOptionNebrix LireOptionNebrix(const TypeOptionsNebrix& AOptions, UStringView ANom) {
  const auto& d = DeclOptionNebrixNommee(ANom);
  // Offsets count from the start of a TypeOptionsNebrix, so this works on whichever record the
  // caller passes, not only on that of the process.
  const auto* p = reinterpret_cast<const unsigned char*>(&AOptions) + d.Offset;
  switch (d.Genre) {
    case TypeGenreOptionNebrix::Booleen:
      return *reinterpret_cast<const bool*>(p);
    case TypeGenreOptionNebrix::Integer:
      return *reinterpret_cast<const int32_t*>(p);
    case TypeGenreOptionNebrix::Enumere:
      // The enumerations of this record are stored in one byte, so the value goes through the
      // type's descriptor; reading it as an int32_t would also take in the bytes that follow.
      return static_cast<int32_t>(d.Type->LireOrdinal(p));
    case TypeGenreOptionNebrix::Ensemble:
      return LireEnsembleNebrix(d.Type, p);
    case TypeGenreOptionNebrix::Texte:
      return *reinterpret_cast<const UString*>(p);
  }
  return false;
}

// Each case checks the alternative held by the variant, then the range where there is one, and
// writes last. Keep that order: it is what leaves the record untouched when an exception is
// thrown. No conversion is attempted, so an int32_t given for a set is refused even when its bits
// would fit.
void EcrireOptionNebrix(TypeOptionsNebrix& AOptions, UStringView ANom,
                        const TypeValeurOptionNebrix& AValeur) {
  const auto& d = DeclOptionNebrixNommee(ANom);
  auto* p = reinterpret_cast<unsigned char*>(&AOptions) + d.Offset;
  // Only builds the exception; the throw is at the point of use. The message is thus formatted
  // just when a check fails.
  const auto LErreurType = [&] {
    return EConvertError(Format(RS_OptionNebrixTypeIncorrect, {d.Nom}));
  };
  switch (d.Genre) {
    case TypeGenreOptionNebrix::Booleen:
      if (!std::holds_alternative<bool>(AValeur)) throw LErreurType();
      *reinterpret_cast<bool*>(p) = std::get<bool>(AValeur);
      break;
    case TypeGenreOptionNebrix::Integer:
      if (!std::holds_alternative<int32_t>(AValeur)) throw LErreurType();
      *reinterpret_cast<int32_t*>(p) = std::get<int32_t>(AValeur);
      break;
    case TypeGenreOptionNebrix::Enumere: {
      if (!std::holds_alternative<int32_t>(AValeur)) throw LErreurType();
      const int32_t v = std::get<int32_t>(AValeur);
      // Both bounds are accepted. For VerificateurSuperpositionCours, with ordinals 0 to 2, the
      // value 2 is written and 3 raises ERangeError. Integer options have no such check.
      if (v < d.Type->Min || v > d.Type->Max)
        throw ERangeError(Format(RS_OptionNebrixHorsLimites, {d.Nom, v}));
      d.Type->EcrireOrdinal(p, v);
      break;
    }
    case TypeGenreOptionNebrix::Ensemble: {
      if (!std::holds_alternative<uint32_t>(AValeur)) throw LErreurType();
      const uint32_t v = std::get<uint32_t>(AValeur);
      // One bit for each ordinal up to Max: with Max = 1 the mask is (1 << 2) - 1 = 3, so 3 is
      // accepted and 4 refused. From Max = 31 the shift would reach the full width of uint32_t,
      // which the language leaves undefined, hence the separate all-ones value.
      const uint32_t LMasque =
          d.Type->Max >= 31 ? UINT32_MAX : (uint32_t(1) << (d.Type->Max + 1)) - 1;
      if ((v & ~LMasque) != 0)
        throw ERangeError(Format(RS_OptionNebrixHorsLimites, {d.Nom, static_cast<int64_t>(v)}));
      // Copies no more than the field's own size, so a set narrower than four bytes does not spill
      // over the options stored after it.
      std::memcpy(p, &v, std::min<size_t>(d.Type->TailleCpp, sizeof v));
      break;
    }
    case TypeGenreOptionNebrix::Texte:
      if (!std::holds_alternative<UString>(AValeur)) throw LErreurType();
      *reinterpret_cast<UString*>(p) = std::get<UString>(AValeur);
      break;
  }
}

namespace {
// Recasts the option list in the form the wrapper's base class takes. The size given for a set is
// Taille32, unlike the TailleCpp used for direct access above, while the offset remains that of
// the C++ field; the two sizes must not be mixed up.
std::vector<TypeInfoOpt> OptionsWrapperNebrix() {
  std::vector<TypeInfoOpt> r;
  for (const auto& d : DeclOptionsNebrix())
    r.push_back({d.Nom, d.Description, d.Offset,
                 d.Type->Genre == tkSet ? d.Type->Taille32 : d.Type->TailleCpp, d.Type});
  return r;
}
}  // namespace

// The first argument is the live record of the process, the second a freshly built set of
// defaults. The defaults passed are therefore the build-time ones even if RemplacerOptionsNebrix
// has already changed the live record.
TOptionsWrapperNebrix::TOptionsWrapperNebrix()
    : TOptionsWrapperRTTI(OptionsNebrixProcessus(), OptionsNebrixParDefaut(), NomOptionsNebrix,
                          OptionsWrapperNebrix()) {}

}  // namespace tessaron
