// The configuration switches: their description, defaults and the automatic
// locking of past weeks.
#include "school/model/settings/ParametresConfiguration.h"

#include <cmath>

namespace tessaron {

namespace {

using GConf = TypeGenreParametre;
// The count 2 has to equal the number of TypeGenreRepasEleve values and the size of
// FActivationGestionDemiPension, since the index ends up as a direct subscript into that array.
constexpr TypeIndiceParametre CGenreRepasConf{u"AGenreRepas", 2};
// The count comes from the same constant that sizes FParametresServiceParDefaut, so the described
// index range and the array stay in step.
constexpr TypeIndiceParametre CGenreServiceConf{u"AGenre", KNombreGenresServiceParDefaut};

using TConf = TParametresConfiguration;
// One row ties a parameter number to its name and value type. The type must agree with what
// LireChamp returns and EcrireChamp extracts: Booleen is bool, Integer int32_t, Cardinal uint32_t,
// Int64 int64_t, DateTime double and String UString. If they disagree, std::get throws
// std::bad_variant_access. A new switch therefore needs a number, a row here, a field, a default
// and a case in both switches.
const TypeDescriptionParametre CParametresConfiguration[] = {
    {TConf::NoAfficherSequences, u"AfficherSequences", GConf::Booleen},
    {TConf::NoDisciplineProfesseurAffichee, u"DisciplineProfesseurAffichee", GConf::Booleen},
    {TConf::NoCommentaireBase, u"CommentaireBase", GConf::String},
    {TConf::NoFichierRacineHTML, u"FichierRacineHTML", GConf::String},
    {TConf::NoDomaineVerrouSemaines,
     u"DomaineVerrouSemaines",
     GConf::Int64,
     {},
     false,
     u"DOMAINEVERROUSEMAINES"},
    {TConf::NoClotureAutomatiqueVerrouSemaines, u"ClotureAutomatiqueVerrouSemaines",
     GConf::Booleen},
    {TConf::NoNomFichierDOS, u"NomFichierDOS", GConf::Booleen},
    {TConf::NoCompresserFichierDeNotes, u"CompresserFichierDeNotes", GConf::Booleen},
    {TConf::NoGestionFilieres, u"GestionFilieres", GConf::Booleen, {}, false, u"FILIERE"},
    {TConf::NoTailleMaxDocJointEtablissement,
     u"TailleMaxDocJointEtablissement",
     GConf::Integer,
     {},
     false,
     u"TAILLEMAXDOCJOINTETABLISSEMENT"},
    {TConf::NoNumeroCourrier, u"NumeroCourrier", GConf::Cardinal},
    {TConf::NoGestionEntrepriseActive, u"GestionEntrepriseActive", GConf::Booleen},
    {TConf::NoGestionENTActive, u"GestionENTActive", GConf::Booleen},
    {TConf::NoGestionAppelsNonFaits, u"GestionAppelsNonFaits", GConf::Booleen},
    {TConf::NoActivationGestionDemiPension,
     u"ActivationGestionDemiPension",
     GConf::Booleen,
     {CGenreRepasConf}},
    {TConf::NoParametresServiceParDefaut,
     u"ParametresServiceParDefaut",
     GConf::Booleen,
     {CGenreServiceConf}},
    {TConf::NoVerrouillerCDTVises, u"VerrouillerCDTVises", GConf::Booleen},
    {TConf::NoSemainesCalendaires,
     u"SemainesCalendaires",
     GConf::Booleen,
     {},
     false,
     u"SEMAINESCALENDAIRES"},
    {TConf::NoGestionB2I, u"GestionB2I", GConf::Booleen},
    {TConf::NoGestionECTS, u"GestionECTS", GConf::Booleen},
    {TConf::NoMiseAJourBrevet, u"MiseAJourBrevet", GConf::Booleen},
    {TConf::NoTailleMinMotDePasse, u"TailleMinMotDePasse", GConf::Integer},
    {TConf::NoGestionGAEVDansMalvero, u"GestionGAEVDansMalvero", GConf::Booleen},
    {TConf::NoGestionAffectationRessourcesDansKIV, u"GestionAffectationRessourcesDansKIV",
     GConf::Booleen},
    {TConf::NoDateEffetMinimum, u"DateEffetMinimum", GConf::DateTime},
    {TConf::NoModeCalculECTS,
     u"ModeCalculECTS",
     GConf::Integer,
     {},
     false,
     nullptr,
     ECTSRatio,
     ECTSSeuil},
    {TConf::NoOptionsGenerationMotDePasse,
     u"OptionsGenerationMotDePasse",
     GConf::Cardinal,
     {},
     false,
     nullptr,
     0,
     TMethodesOptionsGenerationMotDePasse::Masque()},
    {TConf::NoOptionsMaquetteLivretScolaireStandard,
     u"OptionsMaquetteLivretScolaireStandard",
     GConf::Cardinal,
     {},
     false,
     nullptr,
     0,
     TMethodesOptionsMaquetteLivretScolaireStandard::Masque()},
    {TConf::NoOptionsMaquetteLivretScolaireOfficiel,
     u"OptionsMaquetteLivretScolaireOfficiel",
     GConf::Cardinal,
     {},
     false,
     nullptr,
     0,
     TMethodesOptionsMaquetteLivretScolaireOfficiel::Masque()},
};

}  // namespace

// The local static is built from the table on the first call and then shared by all sets. Building
// it on demand also avoids depending on the initialisation order of other files, and the reference
// stays valid while the program runs.
const TypeDescriptionJeu& TParametresConfiguration::DescriptionConfiguration() {
  static const TypeDescriptionJeu LDescription{CParametresConfiguration};
  return LDescription;
}

// Unlike the plain getters, this one passes through LireParametre, with the enum value as the
// single index: RepasSoir asks for parameter 15 at index 1.
bool TParametresConfiguration::GetActivationGestionDemiPension(
    TypeGenreRepasEleve AGenreRepas) const {
  // std::get<bool> relies on the row of this parameter being Booleen; another alternative would
  // throw.
  return std::get<bool>(
      LireParametre(NoActivationGestionDemiPension, {static_cast<int32_t>(AGenreRepas)}));
}
// Same path as the lunch switch, with an index from 0 to 10: gsdProfResponsable, for instance,
// reads parameter 16 at index 4.
bool TParametresConfiguration::GetParametresServiceParDefaut(
    TypeGenreServiceParDefaut AGenre) const {
  return std::get<bool>(
      LireParametre(NoParametresServiceParDefaut, {static_cast<int32_t>(AGenre)}));
}

// Writes the fields directly instead of using the setters, so no default passes through
// ModifierParametre. Several results differ from the in-class initialisers
// (CompresserFichierDeNotes goes from false to true, TailleMinMotDePasse from 0 to 8), so a set
// that was only constructed does not yet hold these values.
void TParametresConfiguration::InitialiserValeursParDefaut() {
  FAfficherSequences = false;
  FDisciplineProfesseurAffichee = false;
  FCommentaireBase = CCommentaireBaseParDefaut;
  FFichierRacineHTML.clear();
  // Every week is unlocked again, including those that an earlier automatic closing added.
  FDomaineVerrouSemaines.Vider();
  FClotureAutomatiqueVerrouSemaines = false;
  FNomFichierDOS = false;
  FCompresserFichierDeNotes = true;
  FGestionFilieres = true;
  FTailleMaxDocJointEtablissement = 1024;
  FNumeroCourrier = 0;
  FGestionEntrepriseActive = true;
  FGestionENTActive = false;
  FGestionAppelsNonFaits = true;
  // Position follows TypeGenreRepasEleve: RepasMidi (0) is on, RepasSoir (1) is off.
  FActivationGestionDemiPension = {true, false};
  // Everything is switched on first and the exceptions are then cleared, which leaves 8 of the 11
  // entries true. A kind added to the enum and counted in the constant would thus start as true
  // unless it is listed in the loop.
  FParametresServiceParDefaut.fill(true);
  for (auto g :
       {gsdAppreciationParSousService, gsdToutProfSurLigneResponsable, gsdMatiereProfSurMemeLigne})
    FParametresServiceParDefaut[g] = false;
  FVerrouillerCDTVises = false;
  FSemainesCalendaires = false;
  FGestionB2I = false;
  FGestionECTS = false;
  FMiseAJourBrevet = false;
  FTailleMinMotDePasse = 8;
  FGestionGAEVDansMalvero = true;
  FGestionAffectationRessourcesDansKIV = false;
  FDateEffetMinimum = -1.0;
  // The default is the second mode, whereas the field initialiser is ECTSRatio.
  FModeCalculECTS = ECTSSeuil;
  FOptionsGenerationMotDePasse = {OGMDP_AvecControleIdentifiantDifferent};
  FOptionsMaquetteLivretScolaireStandard = {
      OMLST_AvecMoyenneAnnuelle, OMLST_AvecAppreciationsParPeriode, OMLST_AvecMoyenneGenerale};
  // The empty set is assigned explicitly because the method may run on a set that already holds
  // options.
  FOptionsMaquetteLivretScolaireOfficiel = {};
}

// Mind the argument order: the last date comes before the first. Example with a first week
// starting on day 100, today being day 117 and a later last date: floor(17 / 7) + 1 = 3, so weeks
// 1 and 2 are returned.
void TParametresConfiguration::DomaineVerrouAutomatique(TypeDomaine& ADomaine,
                                                        TDateTime ADerniereDate,
                                                        TDateTime APremiereDate,
                                                        TDateTime ADebutPremiereSemaine) {
  // Emptied before any test, so both early returns hand back an empty domain whatever the caller
  // passed in.
  ADomaine.Vider();
  // The integral part of the date value is the day; dropping the time of day keeps the result the
  // same from morning to evening.
  const double LAujourdhui = std::floor(AujourdhuiModele().Valeur);
  // On the first date itself the calculation goes on; only strictly earlier days stop here.
  if (LAujourdhui < std::floor(APremiereDate.Valeur)) return;
  // Once the last date has passed, the day stays fixed there, so the week number stops growing.
  // The week that contains the last date is then never added by this calculation.
  const double LJour = std::min(LAujourdhui, std::floor(ADerniereDate.Valeur));
  // Days 0 to 6 after the start give week 1, day 7 gives week 2. The floor also rounds negative
  // differences down, so a day before the start gives 0 or less.
  const double LSemaine = std::floor((LJour - std::floor(ADebutPremiereSemaine.Valeur)) / 7) + 1;
  // In week 1 there is no earlier week, and the interval would run backwards from 1 to 0. Zero and
  // negative week numbers leave here too.
  if (LSemaine < 2) return;
  // The current week stays open, hence the - 1. The upper bound is limited to the last week a
  // domain can hold while still a double, before the conversion to int32_t.
  ADomaine.AjouterIntervalle(
      1, static_cast<int32_t>(std::min<double>(LSemaine - 1, KDerniereSemaineDomaine)));
}

// FAnnee is dereferenced as soon as the switch is on, so the year must still be alive at that
// moment.
void TParametresConfiguration::AppliquerClotureAutomatique() {
  // With the switch off nothing is computed, and weeks locked earlier stay locked.
  if (!FClotureAutomatiqueVerrouSemaines) return;
  TypeDomaine LAuto;
  DomaineVerrouAutomatique(LAuto, FAnnee->GetDerniereDate(), FAnnee->GetPremiereDate(),
                           FAnnee->GetDateDebutPremiereSemaine());
  // The computed weeks are added to the stored ones, so this step never unlocks a week: with week
  // 10 locked by hand and weeks 1 and 2 computed, all three are locked. Using the setter makes the
  // result go through ModifierParametre like a change made by a user of the set.
  SetDomaineVerrouSemaines(FDomaineVerrouSemaines + LAuto);
}

// Turns a parameter number into the current field value, wrapped in the variant alternative its
// table row announces. The array i is consulted only for the two indexed parameters.
TypeValeurParametre TParametresConfiguration::LireChamp(int32_t ANumero, const int32_t* i) const {
  switch (ANumero) {
    case NoAfficherSequences:
      return FAfficherSequences;
    case NoDisciplineProfesseurAffichee:
      return FDisciplineProfesseurAffichee;
    case NoCommentaireBase:
      return FCommentaireBase;
    case NoFichierRacineHTML:
      return FFichierRacineHTML;
    case NoDomaineVerrouSemaines:
      // The domain travels as one 64-bit value. The cast to a signed type selects the int64_t
      // alternative, and EcrireChamp casts back to unsigned before rebuilding the domain.
      return static_cast<int64_t>(FDomaineVerrouSemaines.Valeur());
    case NoClotureAutomatiqueVerrouSemaines:
      return FClotureAutomatiqueVerrouSemaines;
    case NoNomFichierDOS:
      return FNomFichierDOS;
    case NoCompresserFichierDeNotes:
      return FCompresserFichierDeNotes;
    case NoGestionFilieres:
      return FGestionFilieres;
    case NoTailleMaxDocJointEtablissement:
      return FTailleMaxDocJointEtablissement;
    case NoNumeroCourrier:
      return FNumeroCourrier;
    case NoGestionEntrepriseActive:
      return FGestionEntrepriseActive;
    case NoGestionENTActive:
      return FGestionENTActive;
    case NoGestionAppelsNonFaits:
      return FGestionAppelsNonFaits;
    case NoActivationGestionDemiPension:
      // No bounds test is made here: the index must already be 0 or 1.
      return FActivationGestionDemiPension[static_cast<size_t>(i[0])];
    case NoParametresServiceParDefaut:
      // The index must already lie between 0 and 10.
      return FParametresServiceParDefaut[static_cast<size_t>(i[0])];
    case NoVerrouillerCDTVises:
      return FVerrouillerCDTVises;
    case NoSemainesCalendaires:
      return FSemainesCalendaires;
    case NoGestionB2I:
      return FGestionB2I;
    case NoGestionECTS:
      return FGestionECTS;
    case NoMiseAJourBrevet:
      return FMiseAJourBrevet;
    case NoTailleMinMotDePasse:
      return FTailleMinMotDePasse;
    case NoGestionGAEVDansMalvero:
      return FGestionGAEVDansMalvero;
    case NoGestionAffectationRessourcesDansKIV:
      return FGestionAffectationRessourcesDansKIV;
    case NoDateEffetMinimum:
      // The bare double is returned, not the TDateTime, to fit the DateTime type of the row.
      return FDateEffetMinimum.Valeur;
    case NoModeCalculECTS:
      // The explicit cast yields an int32_t, the type that Integer parameters use.
      return static_cast<int32_t>(FModeCalculECTS);
    case NoOptionsGenerationMotDePasse:
      // Option sets are packed into one cardinal; CardinalEnEnsemble does the reverse in
      // EcrireChamp.
      return TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(FOptionsGenerationMotDePasse);
    case NoOptionsMaquetteLivretScolaireStandard:
      return TMethodesOptionsMaquetteLivretScolaireStandard::EnsembleEnCardinal(
          FOptionsMaquetteLivretScolaireStandard);
    case NoOptionsMaquetteLivretScolaireOfficiel:
      return TMethodesOptionsMaquetteLivretScolaireOfficiel::EnsembleEnCardinal(
          FOptionsMaquetteLivretScolaireOfficiel);
    // An unlisted number, the retired 17 and 18 included, reads as the boolean false rather than
    // raising an error.
    default:
      return false;
  }
}

// The mirror of LireChamp: each case must extract exactly the type that the other method returns
// for that number. It only stores the value; nothing here compares it with the old one or checks
// its range.
void TParametresConfiguration::EcrireChamp(int32_t ANumero, const int32_t* i,
                                           const TypeValeurParametre& v) {
  // These are lambdas so that std::get runs only inside the case that needs it. Extracting both
  // values up front would throw for each parameter of another type.
  const auto b = [&] { return std::get<bool>(v); };
  const auto c = [&] { return std::get<uint32_t>(v); };
  switch (ANumero) {
    case NoAfficherSequences:
      FAfficherSequences = b();
      break;
    case NoDisciplineProfesseurAffichee:
      FDisciplineProfesseurAffichee = b();
      break;
    case NoCommentaireBase:
      FCommentaireBase = std::get<UString>(v);
      break;
    case NoFichierRacineHTML:
      FFichierRacineHTML = std::get<UString>(v);
      break;
    case NoDomaineVerrouSemaines:
      // Replaces the whole domain; merging with weeks already locked is up to the caller, as
      // AppliquerClotureAutomatique does.
      FDomaineVerrouSemaines =
          TypeDomaine::DepuisValeur(static_cast<uint64_t>(std::get<int64_t>(v)));
      break;
    case NoClotureAutomatiqueVerrouSemaines:
      FClotureAutomatiqueVerrouSemaines = b();
      break;
    case NoNomFichierDOS:
      FNomFichierDOS = b();
      break;
    case NoCompresserFichierDeNotes:
      FCompresserFichierDeNotes = b();
      break;
    case NoGestionFilieres:
      FGestionFilieres = b();
      break;
    case NoTailleMaxDocJointEtablissement:
      FTailleMaxDocJointEtablissement = std::get<int32_t>(v);
      break;
    case NoNumeroCourrier:
      FNumeroCourrier = c();
      break;
    case NoGestionEntrepriseActive:
      FGestionEntrepriseActive = b();
      break;
    case NoGestionENTActive:
      FGestionENTActive = b();
      break;
    case NoGestionAppelsNonFaits:
      FGestionAppelsNonFaits = b();
      break;
    case NoActivationGestionDemiPension:
      // Changes one meal only; the other entry of the array keeps its value.
      FActivationGestionDemiPension[static_cast<size_t>(i[0])] = b();
      break;
    case NoParametresServiceParDefaut:
      FParametresServiceParDefaut[static_cast<size_t>(i[0])] = b();
      break;
    case NoVerrouillerCDTVises:
      FVerrouillerCDTVises = b();
      break;
    case NoSemainesCalendaires:
      FSemainesCalendaires = b();
      break;
    case NoGestionB2I:
      FGestionB2I = b();
      break;
    case NoGestionECTS:
      FGestionECTS = b();
      break;
    case NoMiseAJourBrevet:
      FMiseAJourBrevet = b();
      break;
    case NoTailleMinMotDePasse:
      FTailleMinMotDePasse = std::get<int32_t>(v);
      break;
    case NoGestionGAEVDansMalvero:
      FGestionGAEVDansMalvero = b();
      break;
    case NoGestionAffectationRessourcesDansKIV:
      FGestionAffectationRessourcesDansKIV = b();
      break;
    case NoDateEffetMinimum:
      FDateEffetMinimum = std::get<double>(v);
      break;
    case NoModeCalculECTS:
      // The cast itself accepts any integer. The row of this parameter gives ECTSRatio and
      // ECTSSeuil, that is 0 and 1, as its two end values.
      FModeCalculECTS = static_cast<TypeModeCalculECTS>(std::get<int32_t>(v));
      break;
    case NoOptionsGenerationMotDePasse:
      FOptionsGenerationMotDePasse = TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(c());
      break;
    case NoOptionsMaquetteLivretScolaireStandard:
      FOptionsMaquetteLivretScolaireStandard =
          TMethodesOptionsMaquetteLivretScolaireStandard::CardinalEnEnsemble(c());
      break;
    case NoOptionsMaquetteLivretScolaireOfficiel:
      FOptionsMaquetteLivretScolaireOfficiel =
          TMethodesOptionsMaquetteLivretScolaireOfficiel::CardinalEnEnsemble(c());
      break;
    // Writing to an unlisted number changes nothing and reports nothing.
    default:
      break;
  }
}

}  // namespace tessaron
