// The scheduled calendar export: reading the stored options of a kind, the
// resources of the kind, the run and its journal entry, and the task's
// programming from the base's automatic-task parameters.
#include "school/tasks/ExportEmploiDuTempsVersICAL.h"

#include <algorithm>
#include <cmath>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/noyau/OutilsChaine.h"
#include "foundation/systeme/SauvegardeurXML.h"
#include "school/base/BaseXiSco.h"
#include "school/exchange/IcalEmploi.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/tasks/ProgrammationTache.h"

namespace tessaron {

TS_RESOURCESTRING(RS_TitreExportAutoIcal, u"Export automatique au format ICAL");
TS_RESOURCESTRING(RS_ExceptionExportAutoIcal, u"Exception levée lors de l'export auto ICAL");

namespace {

constexpr uint32_t KMinutesParJourExportIcal = 1440;
constexpr char16_t KRacineExportIcal[] = u"EXPORTICAL_KIV";

// The outcome is chosen by ASucces alone; AMessage is written as given. AJournaux is taken by
// value, so falling back on the registered journals leaves the caller's pointer untouched. With no
// journals at all the entry is silently dropped.
void JournaliserExportIcal(IPtr<IJournauxEvenements> AJournaux, bool ASucces,
                           const UString& AMessage, const UString& ATitre) {
  try {
    if (!AJournaux) AJournaux = GetJournauxEvenements();
    if (AJournaux)
      AJournaux->EcrireEvenement(u"Export", ASucces ? u"Informations" : u"Anomalie", ATitre,
                                 AMessage, 1);
  } catch (const std::exception&) {
    // A journal that cannot be written never stops the export.
  }
}

// The stored tree; what was read before a fault stays, nothing when the
// document is unreadable or has another root.
void LireDocumentExportIcal(const TLecteurParametresExportICAL& ALecteur, TProprietes& AProps) {
  try {
    // An empty std::function is tested first because calling it would raise; it then counts as no
    // stored document.
    std::unique_ptr<TStream> LFlux = ALecteur ? ALecteur() : nullptr;
    if (!LFlux) return;
    TDocumentXML d;
    d.ChargerFlux(*LFlux);
    const TNoeudXML LRacine = d.DocumentElement();
    if (!LRacine || LRacine.Nom() != KRacineExportIcal) return;
    TSauvegardeurXML::LireXML(AProps, LRacine);
  } catch (const std::exception&) {
    // Ignored: the options keep their defaults where nothing was read.
  }
}

// Strict order with case ignored: "Durand" and "DURAND" are neither before the other, so the sort
// below goes on to the next key.
bool AvantParNomExportIcal(const UString& a, const UString& b) {
  return ComparerSelonLocale(a, b, NORM_IGNORECASE) < 0;
}

// Collects the records AGarder accepts with their key lists, sorts them and returns just the
// record numbers. Keys are computed once per record during the traversal, so no record pointer is
// kept once it has moved on.
template <class T, class FCle>
std::vector<uint32_t> TrierExportIcal(TXiClientServeur<T>& ATable,
                                      const std::function<bool(uint32_t, const T&)>& AGarder,
                                      FCle ACle) {
  std::vector<std::pair<std::vector<UString>, uint32_t>> v;
  TParcoursIndex LParcours = ATable.DebutParcours();
  for (const T* r = nullptr; ATable.ParcoursSuivant(LParcours, r);)
    if (AGarder(LParcours.NumeroCourant, *r)) v.emplace_back(ACle(*r), LParcours.NumeroCourant);
  std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
    // Field by field, the first difference decides. Testing both directions tells a tie from a
    // greater value: for {Martin, Zoé} and {Martin, Anne} the names tie and the first names put
    // Anne first.
    for (size_t i = 0; i < a.first.size() && i < b.first.size(); ++i) {
      if (AvantParNomExportIcal(a.first[i], b.first[i])) return true;
      if (AvantParNomExportIcal(b.first[i], a.first[i])) return false;
    }
    // All keys equal: the lower record number comes first, which keeps the order the same between
    // runs on unchanged records.
    return a.second < b.second;
  });
  std::vector<uint32_t> r;
  for (const auto& x : v) r.push_back(x.second);
  return r;
}

}  // namespace

UString NomSousArbreExportAutoIcal(TypeExportAutoICal AGenre) {
  switch (AGenre) {
    case TypeExportAutoICal::teiCal_Prof:
      return u"ExportAutoIcalProfesseur";
    case TypeExportAutoICal::teiCal_Classe:
      return u"ExportAutoIcalClasse";
    case TypeExportAutoICal::teiCal_Groupe:
      return u"ExportAutoIcalGroupe";
    case TypeExportAutoICal::teiCal_Eleve:
      return u"ExportAutoIcalEleve";
    case TypeExportAutoICal::teiCal_Salle:
      return u"ExportAutoIcalSalle";
  }
  return {};
}

TypeParametresExportAutoICal ParametresExportAutoICalParDefaut() {
  TypeParametresExportAutoICal p;
  p.Activer = false;
  p.ExportOnSave = false;
  p.HeureFixe = true;
  // In minutes from midnight: 8 x 60 = 480.
  p.HeureExport = 480;
  p.PeriodeExport = TypeDuree(1.0);
  return p;
}

// One bad field discards the whole set, Activer included: an enabled setting with HeureExport 1500
// comes back disabled at 480, not merely corrected to a valid hour. A period of exactly 1.0 is
// accepted, and NaN has its own test because ordinary ordering comparisons with it are false.
TypeParametresExportAutoICal ParametresExportAutoICalValides(
    const TypeParametresExportAutoICal& AParametres) {
  // As the other scheduled exports: a time of day is under 1440 minutes.
  if (AParametres.HeureExport >= KMinutesParJourExportIcal ||
      AParametres.PeriodeExport.ComparerAvec(1.0) > 0 ||
      std::isnan(AParametres.PeriodeExport.FValeur))
    return ParametresExportAutoICalParDefaut();
  return AParametres;
}

// Builds the list in writing order. Each kind is sorted by its own keys, except classes, which
// keep the order of ListerClassesVisibles. ABase is dereferenced at once and must not be null.
// AAvecGenerationComposantes matters just for classes and groups.
TypeListeRessourceImp RessourcesExportAutoIcal(TBaseXiSco* ABase, TypeExportAutoICal AGenre,
                                               bool AAvecGenerationComposantes) {
  TBaseXiSco& b = *ABase;
  TypeListeRessourceImp l;
  switch (AGenre) {
    case TypeExportAutoICal::teiCal_Prof:
      for (uint32_t n : TrierExportIcal<TypeProfesseur>(
               *b.XiProfesseur(),
               [&](uint32_t n, const TypeProfesseur&) {
                 return b.XiProfesseur()->EstProfesseurReel(n);
               },
               [](const TypeProfesseur&p) {
                 return std::vector<UString>{p.Nom, p.Prenom};
               }))
        l.Append({n, ProfesseurImp});
      break;
    case TypeExportAutoICal::teiCal_Classe:
      for (uint32_t n : b.XiClasse()->ListerClassesVisibles()) {
        l.Append({n, ClasseImp});
        if (AAvecGenerationComposantes)
          for (uint32_t p : b.XiPartieDeClasse()->ListerPartiesDeClasse(n))
            l.Append({p, PartieImp});
      }
      break;
    case TypeExportAutoICal::teiCal_Groupe: {
      const uint32_t LVide = b.XiGroupe()->NumeroGroupeVide();
      for (uint32_t n : TrierExportIcal<TypeGroupe>(
               *b.XiGroupe(),
               [&](uint32_t n, const TypeGroupe&g) { return n != LVide && g.Visible; },
               [](const TypeGroupe&g) { return std::vector<UString>{g.NomKIV}; })) {
        l.Append({n, GroupeImp});
        if (!AAvecGenerationComposantes) continue;
        const auto LComposantes = b.XiRelationGroupeComposante()->EnsembleComposantesDuGroupe(n);
        // Two passes over the same set put the group's classes before its parts whatever order the
        // set has; components of other kinds are skipped. A set of part 7 and class 4 gives the
        // group, 4, then 7.
        for (const auto& c : LComposantes)
          if (c.Genre == TypeGenreRessource::Classe) l.Append({c.Numero, ClasseImp});
        for (const auto& c : LComposantes)
          if (c.Genre == TypeGenreRessource::PartieDivision) l.Append({c.Numero, PartieImp});
      }
      break;
    }
    case TypeExportAutoICal::teiCal_Eleve:
      for (uint32_t n : TrierExportIcal<TypeEleve>(
               *b.XiEleve(), [](uint32_t, const TypeEleve&) { return true; },
               [](const TypeEleve& e) {
                 // Pupils of the same name are told apart by birth date; year first with fixed
                 // widths makes text order follow the calendar, 20090305 before 20091201.
                 return std::vector<UString>{e.Nom, e.Prenom,
                                             FormaterDate(u"yyyymmdd", e.InfoNaissance.Date)};
               }))
        l.Append({n, EleveImp});
      break;
    case TypeExportAutoICal::teiCal_Salle: {
      const uint32_t LVide = b.XiSalle()->NumeroSalleVide();
      for (uint32_t n : TrierExportIcal<TypeSalle>(
               *b.XiSalle(), [&](uint32_t n, const TypeSalle&) { return n != LVide; },
               [](const TypeSalle&s) { return std::vector<UString>{s.Nom}; }))
        l.Append({n, SalleImp});
      break;
    }
  }
  return l;
}

// Three steps can each fall back: no readable document, no usable sub-tree for AGenre, or a value
// LireProps refuses. In each case o is still returned, holding its initial values wherever nothing
// was read.
TOptionsCibleICALAutoSco LireOptionsExportAutoIcal(const TLecteurParametresExportICAL& ALecteur,
                                                   TypeExportAutoICal AGenre) {
  TProprietes LDocument;
  LireDocumentExportIcal(ALecteur, LDocument);
  const UString LNom = NomSousArbreExportAutoIcal(AGenre);
  std::shared_ptr<TProprietes> LSousArbre;
  if (LDocument.ProprieteExiste(LNom)) {
    try {
      LSousArbre = LDocument.GetAvecException(LNom).VProprietes();
    } catch (const EExceptionPropriete&) {
      // An entry of that name that is no sub-tree: as if absent.
    }
  }
  TOptionsCibleICALAutoSco o;
  if (LSousArbre) {
    try {
      o.LireProps(*LSousArbre);
    } catch (const EExceptionPropriete&) {
      // What was read before the wrong value stays.
    }
  }
  return o;
}

bool ExporterICalAutomatique(TBaseXiSco* ABase, TypeExportAutoICal AGenre,
                             std::shared_ptr<IInstanciateurProgression> AInstanciateurProgression,
                             const TLecteurParametresExportICAL& ALecteur,
                             IPtr<IJournauxEvenements> AJournaux) {
  bool LResultat = false;
  // Writes the journal entry from its destructor, so the early returns, the normal end and an
  // exception passing through are all covered. It holds references, so it sees the final
  // LResultat, which must be declared before it to outlive it. An exit before GenererICAL answers,
  // such as an empty resource list, is journalled as ECHEC.
  struct TEntree {
    IPtr<IJournauxEvenements>& Journaux;
    bool& Resultat;
    ~TEntree() {
      JournaliserExportIcal(Journaux, Resultat, Resultat ? u"SUCCES" : u"ECHEC",
                            Charger(RS_TitreExportAutoIcal));
    }
  } LEntree{AJournaux, LResultat};

  const TOptionsCibleICALAutoSco o = LireOptionsExportAutoIcal(ALecteur, AGenre);
  // A folder made of blanks trims to nothing and ends the run here, before the exporter is built.
  const UString LRepertoire(Rogner(o.FRepertoire));
  if (LRepertoire.empty()) return false;

  TypeDomaine LAnnee;
  LAnnee.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  TExportIcalEmploi x(ABase, LAnnee, o.FRenduEvenement, o.FRenduCours, LRepertoire, false,
                      o.FGestionFuseauHoraire, o.FFiltreCours.Contient(impAvecCoursAnnules),
                      o.FIgnorerCalendrierVide, std::move(AInstanciateurProgression),
                      o.FSaufRecouvrement);
  x.SetInterdireInterruption(true);
  const TypeListeRessourceImp LRessources =
      RessourcesExportAutoIcal(ABase, AGenre, o.FAvecGenerationComposantes);
  if (LRessources.Count() == 0) return false;
  LResultat = x.GenererICAL(TListeExportIcalSco(LRessources), o.FFiltreCours);
  return LResultat;
}

TTacheExportAutoICAL::TTacheExportAutoICAL(
    TBaseXiSco* ABase, TypeExportAutoICal AGenre,
    std::shared_ptr<IInstanciateurProgression> AInstanciateurProgression,
    TLecteurParametresExportICAL ALecteur, bool AParBoucleServices,
    IPtr<IJournauxEvenements> AJournaux)
    : TCustomTachePlanifiee(AParBoucleServices),
      FBase(ABase),
      FGenre(AGenre),
      FInstanciateurProgression(std::move(AInstanciateurProgression)),
      FLecteur(std::move(ALecteur)),
      FJournaux(std::move(AJournaux)) {
  // Runs once the members are initialised. The stored settings are not read here, so they take
  // effect when Reprogrammer is first called.
  Programmer(ParametresExportAutoICalParDefaut());
}

void TTacheExportAutoICAL::Programmer(const TypeParametresExportAutoICal& AParametres) {
  FParametres = ParametresExportAutoICalValides(AParametres);
  SetActive(false);
  // A start already set is kept, so reprogramming does not shift it to the present moment.
  if (FDebut.Valeur == 0) SetDebut(MaintenantTachesPlanifiees());
  ProgrammerTacheExport(*this, FParametres.Activer, FParametres.HeureFixe, FParametres.HeureExport,
                        FParametres.PeriodeExport);
}

// A null base, or one without automatic-task parameters, gives the defaults, whose Activer is
// false.
void TTacheExportAutoICAL::Reprogrammer() {
  Programmer(FBase && FBase->ParametresTachesAuto()
                 ? FBase->ParametresTachesAuto()->GetParametresExportAutoICal(FGenre)
                 : ParametresExportAutoICalParDefaut());
}

void TTacheExportAutoICAL::Executer() {
  // Settings are read again at run time so that a change made since the last programming applies
  // to this run. If the export has been switched off meanwhile, the run ends without a journal
  // entry.
  Reprogrammer();
  if (!FParametres.Activer) return;
  try {
    // An exception leaves two entries: ECHEC from the export itself as it unwinds, then the one
    // below carrying the message.
    ExporterICalAutomatique(FBase, FGenre, FInstanciateurProgression, FLecteur, FJournaux);
  } catch (const Exception& e) {
    JournaliserExportIcal(FJournaux, false, e.Message(), Charger(RS_ExceptionExportAutoIcal));
  }
}

}  // namespace tessaron
