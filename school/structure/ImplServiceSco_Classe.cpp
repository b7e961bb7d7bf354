// The classes service of a base (IServiceClasse), called by the clients, by
// the initial-record creator of the classes table and by the other services.
// A class is created with its constraints record; unless it is the empty
// class it gets its level from its name, the empty class's availabilities
// and subject constraints, and a link with each member of staff; every new
// class gets its grading-period rows, and takes in the class history of its
// name (so does a renamed class). The constraint setters clamp against each
// other and against the grid. A new level carries to the history entries,
// the pupils' annual appreciations and orientation records and, when asked,
// the groups; a new grading kind to the groups; a new stream to the pupils.
// The transfer between establishments is all or nothing. The deletions and
// their cascade are SuppressionClasse's.
// The services of later subsystems are asked for only when there is
// something to hand them ("Service non recensé" otherwise, the operation
// undone). Rights are checked at dispatch; an operation with a hook runs in
// a level of its own. Main thread only.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparaisonLocale.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/grading/ServiceSco_AppreciationAnnuelle.h"
#include "school/interfaces/grading/ServiceSco_ClasseHistorique.h"
#include "school/interfaces/grading/ServiceSco_Historique.h"
#include "school/interfaces/grading/ServiceSco_RelationPeriodeNotationClasse.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_OrientationEleve.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_Niveau.h"
#include "school/interfaces/timetable/ServiceSco_ContrainteMatiereClasse.h"
#include "school/interfaces/timetable/ServiceSco_Disponibilite.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_ContraintesClasse.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Filiere.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/timetable/TableSco_ContrainteMatiereClasse.h"
#include "school/model/timetable/TableSco_Disponibilite.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/structure/RequetesGroupe.h"
#include "school/queries/timetable/RequetesPetites.h"
#include "school/structure/NiveauDeNom.h"
#include "school/structure/SuppressionClasse.h"
#include "service/base/ResultatBase.h"
#include "service/base/ServiceBase.h"

namespace tessaron {

namespace service_classe {

// The text of the exception that TransfererDEtablissementsVersEtablissement throws when one of the
// classes could not be moved.
TS_RESOURCESTRING(RS_ClasseNonTransferee, u"Classe non transferée vers un autre établissement");
// This text is both the label NiveauNonDesigne looks for and the label it gives to the level it
// creates. If the text changes, a level that already carries the origin OCN_Util_NonDesigne is
// still found, since the origin is tried first; a level known by its label alone is not.
TS_RESOURCESTRING(RS_NiveauNonDesigne, u"Non désigné");

// These references name tables through pointers to members of TBaseXiSco, so they need no open
// base. The service declaration stores their addresses, for its own table and for the links it
// checks.
constexpr auto& Classes = TableSco<&TBaseXiSco::XiClasse>;
constexpr auto& Calendriers = TableSco<&TBaseXiSco::XiCalendrier>;
constexpr auto& Niveaux = TableSco<&TBaseXiSco::XiNiveau>;
constexpr auto& DivisionsGEP = TableSco<&TBaseXiSco::XiDivisionGEP>;
constexpr auto& EtablissementsBase = TableSco<&TBaseXiSco::XiEtablissementBase>;
constexpr auto& ExamensScolaires = TableSco<&TBaseXiSco::XiExamenScolaire>;
constexpr auto& Filieres = TableSco<&TBaseXiSco::XiFiliere>;
constexpr auto& MaquettesReleve = TableSco<&TBaseXiSco::XiMaquetteReleve>;
constexpr auto& Contraintes = TableSco<&TBaseXiSco::XiContraintesClasse>;

// Gives the record of the current call as a class. The cast is unchecked, so this is for hooks of
// operations on the classes table alone. It returns a reference: what a hook writes before the
// creation goes into the new article. The hooks that replace an operation don't use it; they read
// the class from its table.
TypeClasse& Classe(TAppelDeclare& a) {
  return *static_cast<TypeClasse*>(a.Enregistrement);
}

// The date from which a class's exam results are published, by its grading
// kind (the first day of its last grading period).
TDateTime DateBrevetSelonNotation(TBaseXiSco* B, const TypeClasse& AClasse) {
  // The date is worked out from the record passed in, not from the stored class. A caller that
  // changes the grading kind must therefore set it in its copy before asking for the date.
  return B->XiClasse()->DateDebutDernierePeriodeNotation(AClasse);
}

// The test for 0 comes first because GetNumeroStd can give 0 when the base lacks the predefined
// level. Without it, a class with no level would equal that 0 and count as being of this level.
bool EstTroisieme(TBaseXiSco* B, const TypeClasse& AClasse) {
  return AClasse.NumeroNiveau != 0 &&
         AClasse.NumeroNiveau == B->XiNiveau()->GetNumeroStd(OCN_Pre_3EME);
}

// --- The class history of a name.

uint32_t ClasseHistoriqueDeNom(TBaseXiSco* B, UStringView ANom) {
  // A linear search that returns the first match and 0 when there is none. Accents and case are
  // ignored, so "3eme a" finds "3ÈME A".
  TXiClasseHistorique* t = B->XiClasseHistorique();
  for (uint32_t n : t->GetNumerosArticles())
    if (ComparerSansAccentsNiCasse(t->Article(n).Nom, ANom) == 0) return n;
  return 0;
}

// The history entries of the class history of that name move to AClasse,
// then the class history goes.
void ReprendreHistorique(TBaseXiSco* B, uint32_t AClasse, UStringView ANom) {
  // With no class history of that name there is nothing to do, and neither history service is
  // asked for. This is the usual path for a new name.
  const uint32_t h = ClasseHistoriqueDeNom(B, ANom);
  if (h == 0) return;
  TXiHistorique* t = B->XiHistorique();
  std::vector<uint32_t> LEntrees;
  // The entries are gathered before any is changed, so the walk doesn't run over records being
  // moved and the service is requested only for a non-empty list. The kind is tested with the
  // number because NumeroClasse holds either a class or a class history: number 7 may exist in
  // both.
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeHistorique& r = t->Article(n);
    if (r.GenreClasseHistorique == CH_ClasseHistorique && r.NumeroClasse == h)
      LEntrees.push_back(n);
  }
  if (!LEntrees.empty()) {
    // Changing kind and number in one call keeps the pair consistent: an entry goes from
    // (CH_ClasseHistorique, h) to (CH_Classe, AClasse) without passing through a mixed state.
    IPtr<IServiceHistorique> s = ServiceRequis<IServiceHistorique>(B);
    for (uint32_t n : LEntrees) s->ModifierNumeroClasse(n, CH_Classe, AClasse);
  }
  // The class history is deleted last, once no entry gathered above refers to it any more. It is
  // deleted even when it had no entries, so the name is left to the class alone.
  ServiceRequis<IServiceClasseHistorique>(B)->Supprimer(h);
}

// --- Creation.

void PreparerCreation(TAppelDeclare& a) {
  // Runs before the class is inserted, so the date set here is stored with it. A date given by the
  // caller is kept; 0 counts as not given.
  TypeClasse& k = Classe(a);
  if (k.DatePublierBrevet == 0) k.DatePublierBrevet = DateBrevetSelonNotation(a.Base, k);
}

// The constraints record is created before the class, because the class record must already hold
// its number when it is inserted. A class without one would be refused by the constraint setters,
// through ContraintesDe.
void CreerAvecContraintesParDefaut(TAppelDeclare& a) {
  TXiContraintesClasse* t = a.Base->XiContraintesClasse();
  TypeContraintesClasse c;
  t->ValeursParDefaut(c);
  Classe(a).NumeroContraintes = t->CreerArticle(c);
  PreparerCreation(a);
}

// The creation with constraints supplied by the caller. They are stored as given, without the
// clamping that the individual setters apply.
void CreerAvecContraintesDonnees(TAppelDeclare& a) {
  TypeContraintesClasse c = Parametre<TypeContraintesClasse>(a, u"AContraintesClasse");
  // The work is done on a local copy whose identifier is cleared, so the class gets a newly
  // created record of its own and not the one the parameter may have been read from.
  c.Ident = 0;
  Classe(a).NumeroContraintes = a.Base->XiContraintesClasse()->CreerArticle(c);
  PreparerCreation(a);
}

// What a class that is not the empty one gets from the empty class and its
// name.
void InitialiserClasseCreee(TBaseXiSco* B, uint32_t AClasse) {
  // When the creation already supplied a level, InitialiserNiveau returns at once and that level
  // stays. The false means that no group is to follow the level.
  ServiceRequis<IServiceClasse>(B)->InitialiserNiveau(AClasse, false);
  TXiClasse* tc = B->XiClasse();
  // NumeroClasseVide may be 0, when the base has no empty class; there are then no availabilities
  // to copy. The list is checked before the service is requested, so a base without availabilities
  // doesn't need that service.
  const uint32_t LVide = tc->NumeroClasseVide();
  if (LVide != 0 && !B->XiDisponibilite()
                         ->ListerDisponibilitesDArticle(LVide, TypeGenreArticleDispo::GA_Classe)
                         .empty())
    ServiceRequis<IServiceDisponibilite>(B)->CopierArticle(TypeGenreArticleDispo::GA_Classe, LVide,
                                                           AClasse, OOT_ContinuerSiErreur);
  // The model's subject constraints are looked up under class number 0, whereas the availabilities
  // above are looked up under the empty class's own number.
  if (!B->XiContrainteMatiereClasse()->ListerContraintesDeClasse(0).empty())
    ServiceRequis<IServiceContrainteMatiereClasse>(B)->InitialiserDeLaClasse(AClasse);
}

// One grading-period row without period, then one per grading period, in
// the order of their numbers.
void CreerLignesPeriodesNotation(TBaseXiSco* B, uint32_t AClasse) {
  // This service is requested without a prior check, since at least the row without period is
  // created for any class, the empty one included.
  IPtr<IServiceRelationPeriodeNotationClasse> s =
      ServiceRequis<IServiceRelationPeriodeNotationClasse>(B);
  // Receives the number of each row created; it is overwritten by the next call and not read here.
  uint32_t n = 0;
  s->Creer(0, AClasse, n);
  std::vector<uint32_t> LPeriodes = B->XiPeriodeNotation()->GetNumerosArticles();
  // The sort makes the creation order independent of the order in which the table lists its
  // articles: for periods 3, 1 and 2, the rows are created for 0, 1, 2 and 3.
  std::sort(LPeriodes.begin(), LPeriodes.end());
  for (uint32_t p : LPeriodes) s->Creer(p, AClasse, n);
}

// Creates one link per member of staff, so that the new class is known to those already in the
// base. Without staff the function ends before asking for the link service.
void LierAuPersonnel(TBaseXiSco* B, uint32_t AClasse) {
  const std::vector<uint32_t> LPersonnel = B->XiPersonnel()->GetNumerosArticles();
  if (LPersonnel.empty()) return;
  IPtr<IServiceRelationPersonnelRessource> s = ServiceRequis<IServiceRelationPersonnelRessource>(B);
  uint32_t n = 0;
  for (uint32_t p : LPersonnel) s->Creer(p, TypeGenreRessource::Classe, AClasse, n);
}

// The common end of both creations; it runs once the class has its number, which the related
// records need. The level is set before the class history is taken in: ModifierNiveau passes the
// new level to the entries already attached to the class, and at that moment the inherited entries
// are still attached to the class history, so that change doesn't touch them.
void ApresCreation(TAppelDeclare& a, bool ACreationClasseParDefaut) {
  TBaseXiSco* B = a.Base;
  const uint32_t k = a.Numero;
  if (!ACreationClasseParDefaut) InitialiserClasseCreee(B, k);
  ReprendreHistorique(B, k, Classe(a).Nom);
  CreerLignesPeriodesNotation(B, k);
  if (!ACreationClasseParDefaut) LierAuPersonnel(B, k);
}

// The flag is a parameter of the call and not a field of the class, which is why the declaration
// lists it in ParametresHorsChamps and why it is read here by name.
void ApresCreer(TAppelDeclare& a) {
  ApresCreation(a, Parametre<bool>(a, u"ACreationClasseParDefaut"));
}
// This creation has no such flag, so its class is always treated as an ordinary one: level,
// availabilities, subject constraints and staff links are all set up.
void ApresCreerInfosComplet(TAppelDeclare& a) {
  ApresCreation(a, false);
}

// Renaming: the class history of the new name joins the class.
void RenommerAvecHistorique(TAppelDeclare& a) {
  ReprendreHistorique(a.Base, a.Numero, Classe(a).Nom);
}

// --- The constraints record.

// The class checked as a setter checks it, and its constraints record;
// "Modification impossible" when it has none.
uint32_t ContraintesDe(TBaseXiSco* B, uint32_t AClasse, bool AControler) {
  // The check is optional because AjouterOuRetirerJours must also work on the empty class, which
  // the check would refuse.
  TXiClasse* tc = B->XiClasse();
  if (AControler) TServiceBase::ControlerArticleModifiable(tc, AClasse);
  const uint32_t c = tc->Article(AClasse).NumeroContraintes;
  // A class whose constraints number is 0 or points to no article stops the setter here, before
  // anything is read or written.
  if (!B->XiContraintesClasse()->ArticleExiste(c))
    throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
  return c;
}

// A constraint setter: AFixer sets the field from the call on the record.
template <class F>
void ModifierContraintes(TAppelDeclare& a, bool AControler, F&& AFixer) {
  // Reads the whole record, lets AFixer change it and writes it back whole, so the fields AFixer
  // leaves alone keep their values. AFixer also receives the grid's parameters, for the setters
  // whose limit depends on them. It sees the stored values of the other fields, which is what lets
  // one limit be held against another.
  TXiContraintesClasse* t = a.Base->XiContraintesClasse();
  const uint32_t c = ContraintesDe(a.Base, a.Numero, AControler);
  TypeContraintesClasse r;
  t->LireExistant(c, r);
  AFixer(r, a.Base->ParametresGrille());
  t->Modifier(c, r);
}

using TGrille = const TParametresGrille*;

// Builds a hook for a field that is stored as given, with no limit. The field is fixed at compile
// time and the parameter's name at run time.
template <uint32_t TypeContraintesClasse::*Champ>
THookDeclare Setter(const char16_t* AParametre) {
  // The name is captured by value because the hook is kept in the declaration long after this
  // function has returned. The pointer itself must stay valid as long, which the string literals
  // passed by the declaration do. The inner lambda may capture by reference, since
  // ModifierContraintes calls it before returning.
  return [AParametre](TAppelDeclare& a) {
    const uint32_t v = Parametre<uint32_t>(a, AParametre);
    ModifierContraintes(a, true, [&](TypeContraintesClasse& r, TGrille) { r.*Champ = v; });
  };
}

void FixerTravailEnDemiJournee(TAppelDeclare& a) {
  const bool v = Parametre<bool>(a, u"ATravailEnDemiJournee");
  ModifierContraintes(a, true,
                      [&](TypeContraintesClasse& r, TGrille) { r.TravailEnDemiJournee = v; });
}

// Replaces the whole set of days. To change some days and keep the others, AjouterOuRetirerJours
// is the operation to use.
void FixerJoursConcernesDemiPension(TAppelDeclare& a) {
  const TypeJoursSemaine v = Parametre<TypeJoursSemaine>(a, u"AJoursConcernesDemiPension");
  ModifierContraintes(a, true,
                      [&](TypeContraintesClasse& r, TGrille) { r.JoursConcernesDemiPension = v; });
}

// The day's maximum lowers the morning's and the afternoon's; 0 leaves them.
void FixerMaxHeuresParJour(TAppelDeclare& a) {
  // Keeps the rule that neither half-day exceeds the day. With a morning of 4 and an afternoon of
  // 7, a day of 6 gives 4 and 6. Raising the day again later doesn't bring the 7 back, since the
  // lowered value is what was stored.
  const uint32_t v = Parametre<uint32_t>(a, u"AMaxHeuresParJour");
  ModifierContraintes(a, true, [&](TypeContraintesClasse& r, TGrille) {
    r.MaxHeuresParJour = v;
    // Here 0 means that no daily maximum is set. Without this exit, the two minimums below would
    // bring both half-days down to 0.
    if (v == 0) return;
    r.MaxHeuresMatin = std::min(r.MaxHeuresMatin, v);
    r.MaxHeuresApresMidi = std::min(r.MaxHeuresApresMidi, v);
  });
}

// A half-day's maximum stays within the day's, when that is set.
uint32_t DansLaJournee(uint32_t AValeur, const TypeContraintesClasse& r) {
  // The other side of the rule kept by FixerMaxHeuresParJour. With a day of 6, a half-day of 8
  // becomes 6 and one of 3 stays 3; with a day of 0, 8 stays 8. The value is lowered silently,
  // with no error to the caller.
  return r.MaxHeuresParJour != 0 ? std::min(AValeur, r.MaxHeuresParJour) : AValeur;
}

// The limit is read from the stored record, so the result depends on the order of the calls: a
// caller that sets both the day and the morning must set the day first.
void FixerMaxHeuresMatin(TAppelDeclare& a) {
  const uint32_t v = Parametre<uint32_t>(a, u"AMaxHeuresMatin");
  ModifierContraintes(
      a, true, [&](TypeContraintesClasse& r, TGrille) { r.MaxHeuresMatin = DansLaJournee(v, r); });
}

void FixerMaxHeuresApresMidi(TAppelDeclare& a) {
  const uint32_t v = Parametre<uint32_t>(a, u"AMaxHeuresApresMidi");
  ModifierContraintes(a, true, [&](TypeContraintesClasse& r, TGrille) {
    r.MaxHeuresApresMidi = DansLaJournee(v, r);
  });
}

// Shortened days: at most the grid's days per week.
template <uint32_t TypeContraintesClasse::*Champ>
THookDeclare FixerJoursEcourtes(const char16_t* AParametre) {
  // The grid is read when the hook runs, so the limit is that of the base being changed. With 5
  // days a week, 7 is stored as 5 and 3 stays 3.
  return [AParametre](TAppelDeclare& a) {
    const uint32_t v = Parametre<uint32_t>(a, AParametre);
    ModifierContraintes(a, true, [&](TypeContraintesClasse& r, TGrille g) {
      r.*Champ = std::min(v, g->GetJoursParSemaine());
    });
  };
}

// Shortened hours: a whole day or more becomes the day less one place.
template <uint32_t TypeContraintesClasse::*Champ>
THookDeclare FixerHeuresEcourtees(const char16_t* AParametre) {
  // The shortening must leave part of the day, so the largest value stored is one below the day's
  // places. With 10 places a day, 9 stays 9, while 10 and 14 both become 9.
  return [AParametre](TAppelDeclare& a) {
    const uint32_t v = Parametre<uint32_t>(a, AParametre);
    ModifierContraintes(a, true, [&](TypeContraintesClasse& r, TGrille g) {
      r.*Champ = v >= g->GetPlacesParJour() ? g->GetPlacesParJourMoins1() : v;
    });
  };
}

// No article check: the empty class's days may change too.
void AjouterOuRetirerJours(TAppelDeclare& a) {
  // As the usual check is skipped, the existence of the class is verified here by hand. Otherwise
  // ContraintesDe would read the article of a number that may not exist.
  TCustomXi::VerifierArticleExiste(a.Base->XiClasse(), a.Numero, false);
  const TypeJoursSemaine j = Parametre<TypeJoursSemaine>(a, u"AJoursConcernes");
  const bool LAjout = Parametre<bool>(a, u"AAjout");
  // The days are a bit set. With days 0b00011 stored and 0b00110 given, adding stores 0b00111 and
  // removing stores 0b00001. Adding a day already there, or removing one that isn't, changes
  // nothing.
  ModifierContraintes(a, false, [&](TypeContraintesClasse& r, TGrille) {
    r.JoursConcernesDemiPension = static_cast<TypeJoursSemaine>(
        LAjout ? (r.JoursConcernesDemiPension | j) : (r.JoursConcernesDemiPension & ~j));
  });
}

// A new constraints record from the default one; the old one stays.
void AffecterContraintesInitiales(TAppelDeclare& a) {
  // Follows the order of the creation: the new constraints record exists before the class is
  // pointed at it, so the class never refers to a missing one.
  TXiClasse* tc = a.Base->XiClasse();
  TypeClasse k;
  tc->LireExistant(a.Numero, k);
  TXiContraintesClasse* t = a.Base->XiContraintesClasse();
  TypeContraintesClasse c;
  t->ValeursParDefaut(c);
  k.NumeroContraintes = t->CreerArticle(c);
  tc->Modifier(a.Numero, k);
}

// The groups that have the class, or one of its parts, as a component.
std::vector<uint32_t> GroupesDeLaClasse(TBaseXiSco* B, uint32_t AClasse) {
  TypeTableauNumeros r;
  B->RequetesGroupe()->GroupesDeClasse(AClasse, r);
  return r;
}

// The pupils of the class during the year.
TypeTableauNumeros ElevesDeLaClasse(TBaseXiSco* B, uint32_t AClasse) {
  // The period is the whole school year, from its first to its last date, so pupils who were in
  // the class for just part of it are included. The list comes from the query at each call and
  // isn't kept.
  TypeTableauNumeros r;
  const IParametresAnnee* an = B->ParametresAnnee();
  B->RequetesEleve()->ElevesDeClasse(AClasse, false, an->GetPremiereDate(), an->GetDerniereDate(),
                                     r);
  return r;
}

// After a class's stream changed: its pupils take it.
void FiliereAuxEleves(TAppelDeclare& a) {
  // Runs after the change, so the record of the call already holds the new stream, 0 included when
  // the class loses its stream. The array call uses OOT_AnnulerSiErreur: a refusal for one pupil
  // isn't passed over.
  const TypeTableauNumeros LEleves = ElevesDeLaClasse(a.Base, a.Numero);
  if (LEleves.empty()) return;
  ServiceRequis<IServiceEleve>(a.Base)->ModifierNumeroFiliereTableau(
      LEleves, Classe(a).NumeroFiliere, OOT_AnnulerSiErreur);
}

// The annual appreciations of the old level of the class's pupils of the
// year take the new level.
void DeplacerAppreciationsAnnuelles(TBaseXiSco* B, uint32_t AClasse, uint32_t AAncien,
                                    uint32_t ANouveau) {
  const TypeTableauNumeros LEleves = ElevesDeLaClasse(B, AClasse);
  if (LEleves.empty()) return;
  // The set makes the membership test cheap, as it is made for the appreciations of the whole base
  // and not just for those of this class.
  const std::set<uint32_t> LDeLaClasse(LEleves.begin(), LEleves.end());
  TXiAppreciationAnnuelle* t = B->XiAppreciationAnnuelle();
  std::vector<uint32_t> LAppreciations;
  for (uint32_t n : t->GetNumerosArticles()) {
    const TypeAppreciationAnnuelle& r = t->Article(n);
    // Both conditions are needed: the level alone would take in pupils of other classes, and the
    // pupil alone would take in appreciations of other levels, such as those of earlier years.
    if (r.NumeroNiveau == AAncien && LDeLaClasse.contains(r.NumeroEleve))
      LAppreciations.push_back(n);
  }
  if (LAppreciations.empty()) return;
  IPtr<IServiceAppreciationAnnuelle> s = ServiceRequis<IServiceAppreciationAnnuelle>(B);
  for (uint32_t n : LAppreciations) {
    // This is a copy, changed and handed to the service. Changing the table's own record directly
    // would go round the service.
    TypeAppreciationAnnuelle r = t->Article(n);
    r.NumeroNiveau = ANouveau;
    s->Modifier(n, r);
  }
}

// The orientation records of the pupils of the class during the year.
void SupprimerOrientationsDesEleves(TBaseXiSco* B, uint32_t AClasse) {
  // Called when the level changes. It takes all orientation records of these pupils, whatever
  // level they relate to, and deletes them instead of moving them to the new level.
  const TypeTableauNumeros LEleves = ElevesDeLaClasse(B, AClasse);
  if (LEleves.empty()) return;
  const std::set<uint32_t> LDeLaClasse(LEleves.begin(), LEleves.end());
  TXiOrientationEleve* t = B->XiOrientationEleve();
  std::vector<uint32_t> LOrientations;
  for (uint32_t n : t->GetNumerosArticles())
    if (LDeLaClasse.contains(t->Article(n).NumeroEleve)) LOrientations.push_back(n);
  if (LOrientations.empty()) return;
  IPtr<IServiceOrientationEleve> s = ServiceRequis<IServiceOrientationEleve>(B);
  for (uint32_t n : LOrientations) s->Supprimer(n);
}

// --- Levels.

// The predefined level a class's name gives, OCN_Utilisateur for none.
struct TNiveauDeNom {
  // Compared exactly, unlike the rest of the name tests. That is why the table below holds both
  // 'T' and 't'.
  char16_t Initiale;
  TypeOrigineCreationNiveau Niveau;
};
// The first entry that matches wins. The initials are distinct, so the order of the rows doesn't
// matter, and a new level is added as one more row.
constexpr TNiveauDeNom KNiveauxParInitiale[] = {
    {u'6', OCN_Pre_6EME},      {u'5', OCN_Pre_5EME},      {u'4', OCN_Pre_4EME},
    {u'3', OCN_Pre_3EME},      {u'2', OCN_Pre_2ND},       {u'1', OCN_Pre_1ERE},
    {u'T', OCN_Pre_TERMINALE}, {u't', OCN_Pre_TERMINALE},
};

// Slides a window of the pattern's length over the text and compares without accents or case:
// "ULIS" is found in "Groupe ulis" at position 7. The bound is written as a sum because the sizes
// are unsigned; a subtraction would wrap round when the text is shorter than the pattern. An empty
// pattern is found in any text.
bool ContientSansCasse(UStringView ATexte, UStringView AMotif) {
  for (size_t i = 0; i + AMotif.size() <= ATexte.size(); ++i)
    if (ComparerSansAccentsNiCasse(ATexte.substr(i, AMotif.size()), AMotif) == 0) return true;
  return false;
}

// The tests go from the initial to the contents, and the first that succeeds decides. "3B" gives
// OCN_Pre_3EME by its initial, "Seconde 2" gives OCN_Pre_2ND by its first three letters, and "Ulis
// 1" gives OCN_Pre_ULIS. "6 ULIS" gives OCN_Pre_6EME, since the initial is tried before the search
// for "ULIS".
TypeOrigineCreationNiveau NiveauDeNom(UStringView ANom) {
  // An empty name ends here, which also makes reading ANom[0] below valid.
  if (ANom.empty()) return OCN_Utilisateur;
  for (const TNiveauDeNom& n : KNiveauxParInitiale)
    if (ANom[0] == n.Initiale) return n.Niveau;
  if (ANom.size() >= 3 && ComparerSansAccentsNiCasse(ANom.substr(0, 3), u"SEC") == 0)
    return OCN_Pre_2ND;
  if (ContientSansCasse(ANom, u"ULIS")) return OCN_Pre_ULIS;
  return OCN_Utilisateur;
}

// The level standing for no choice: by its origin, else by its label, else
// created; the last two take the origin.
uint32_t NiveauNonDesigne(TBaseXiSco* B) {
  // The search by origin needs no service and is the normal path once the level exists. A level
  // found by its label, or just created, is given the origin at the end, so the next call finds it
  // here even if its label has been changed since.
  TXiNiveau* t = B->XiNiveau();
  for (uint32_t n : t->GetNumerosArticles())
    if (t->Article(n).OrigineCreation == OCN_Util_NonDesigne) return n;
  IPtr<IServiceNiveau> s = ServiceRequis<IServiceNiveau>(B);
  uint32_t n = t->ChercherParLibelle(Charger(RS_NiveauNonDesigne));
  // The number 0 means that no level has this label. Creer then puts the number of the new level
  // into n, so both paths go on with a valid article.
  if (n == 0) s->Creer(Charger(RS_NiveauNonDesigne), n);
  TypeNiveau r;
  t->LireExistant(n, r);
  r.OrigineCreation = OCN_Util_NonDesigne;
  s->Modifier(n, r);
  return n;
}

void InitialiserNiveau(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TXiClasse* tc = B->XiClasse();
  TypeClasse k;
  tc->LireExistant(a.Numero, k);
  // Leaves alone a class that already has a level, so calling this again is harmless to a level
  // chosen by hand. The empty class keeps no level.
  if (k.NumeroNiveau != 0 || a.Numero == tc->NumeroClasseVide()) return;
  const TypeOrigineCreationNiveau o = NiveauDeNom(k.Nom);
  // Two cases lead to the level for no choice: the name gives no predefined level, or it gives one
  // that this base doesn't have. For "3B", the number of OCN_Pre_3EME is used if that level
  // exists.
  uint32_t LNiveau = o != OCN_Utilisateur ? B->XiNiveau()->GetNumeroStd(o) : 0;
  if (LNiveau == 0) LNiveau = NiveauNonDesigne(B);
  // Goes through the service and not straight to the table, so the level set here has the same
  // consequences as one set by a user: history entries, appreciations, orientations and, if asked,
  // groups.
  ServiceRequis<IServiceClasse>(B)->ModifierNiveau(
      a.Numero, LNiveau, Parametre<bool>(a, u"AAvecRepercutionSurGroupe"));
}

// Changes the level in the table first, then hands it on to what depends on it. The old level is
// kept aside because the appreciations and the groups are selected by it, and the table no longer
// holds it by then.
void ModifierNiveau(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t LNiveau = Parametre<uint32_t>(a, u"ANumeroNiveau");
  TXiClasse* tc = B->XiClasse();
  TypeClasse k;
  tc->LireExistant(a.Numero, k);
  const uint32_t LAncien = k.NumeroNiveau;
  // Setting the same level again must stop here. Going on would delete the pupils' orientation
  // records although nothing had changed.
  if (LNiveau == LAncien) return;
  k.NumeroNiveau = LNiveau;
  // The test reads the copy, which already holds the new level, so the date is renewed when the
  // class enters this level. A class that leaves it keeps the date it had.
  if (EstTroisieme(B, k)) k.DatePublierBrevet = DateBrevetSelonNotation(B, k);
  tc->Modifier(a.Numero, k);
  // The class's history entries follow.
  TXiHistorique* th = B->XiHistorique();
  // The entries attached to the class itself are taken, whatever level they hold; those attached
  // to a class history are left out even when its number is the same as the class's.
  std::vector<uint32_t> LEntrees;
  for (uint32_t n : th->GetNumerosArticles()) {
    const TypeHistorique& r = th->Article(n);
    if (r.GenreClasseHistorique == CH_Classe && r.NumeroClasse == a.Numero) LEntrees.push_back(n);
  }
  if (!LEntrees.empty()) {
    IPtr<IServiceHistorique> s = ServiceRequis<IServiceHistorique>(B);
    for (uint32_t n : LEntrees) s->ModifierNumeroNiveau(n, LNiveau);
  }
  DeplacerAppreciationsAnnuelles(B, a.Numero, LAncien, LNiveau);
  SupprimerOrientationsDesEleves(B, a.Numero);
  // The class's groups of the old level follow, when asked.
  if (!Parametre<bool>(a, u"AAvecRepercutionSurGroupe")) return;
  // A group whose level differs from the class's old one keeps it. If the class goes from level 4
  // to 5, its groups at 4 go to 5 and a group at 6 stays at 6. The level of the table is read
  // here, before any group is changed.
  std::vector<uint32_t> LGroupes;
  for (uint32_t g : GroupesDeLaClasse(B, a.Numero))
    if (B->XiGroupe()->Article(g).NumeroNiveau == LAncien) LGroupes.push_back(g);
  if (LGroupes.empty()) return;
  IPtr<IServiceGroupe> s = ServiceRequis<IServiceGroupe>(B);
  for (uint32_t g : LGroupes) s->ModifierNiveau(g, LNiveau);
}

// --- Grading kind.

void ModifierGenreNotation(TAppelDeclare& a) {
  // The groups aren't given the kind directly: they are asked to refresh theirs, and this must
  // come after the class has been written with its new kind.
  TBaseXiSco* B = a.Base;
  TXiClasse* tc = B->XiClasse();
  TServiceBase::ControlerArticleModifiable(tc, a.Numero);
  TypeClasse k;
  tc->LireExistant(a.Numero, k);
  const TypeGenreNotation LAncien = k.GenreNotation;
  k.GenreNotation = Parametre<TypeGenreNotation>(a, u"AGenreNotation");
  // The new kind is already in the copy, so the date follows it. This comes before the comparison
  // with the old kind: giving the same kind again still renews the date, for example after the
  // periods have moved.
  if (EstTroisieme(B, k)) k.DatePublierBrevet = DateBrevetSelonNotation(B, k);
  tc->Modifier(a.Numero, k);
  if (k.GenreNotation == LAncien) return;
  // The groups take the class's kind again.
  const std::vector<uint32_t> LGroupes = GroupesDeLaClasse(B, a.Numero);
  if (LGroupes.empty()) return;
  IPtr<IServiceGroupe> s = ServiceRequis<IServiceGroupe>(B);
  for (uint32_t g : LGroupes) s->ActualiserGenreNotation(g);
}

// --- Orientation input.

void ModifierDatesSaisieOrientations(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TXiClasse* tc = B->XiClasse();
  TServiceBase::ControlerArticleModifiable(tc, a.Numero);
  TypeClasse k;
  tc->LireExistant(a.Numero, k);
  // The steps to change and the one date that applies to all of them. Steps outside the set keep
  // their dates.
  const auto LEtapes = Parametre<TypeSetDateSaisieOrientation>(a, u"AEnsembleDates");
  const TDateTime d = Parametre<TDateTime>(a, u"ADate");
  // The loop runs over the enumeration's values, last one included, and so relies on their being
  // consecutive. A step added outside these two bounds would not be reached.
  for (uint8_t i = DSO_Debut1iereDemandeFamille; i <= DSO_Decision; ++i) {
    const auto e = static_cast<TypeDateSaisieOrientation>(i);
    if (!LEtapes.Contient(e)) continue;
    // A reference into the copy of the class: the assignments below change that copy, and the
    // single Modifier after the loop stores all the steps together.
    TDateTime& LDate = k.DatesSaisieOrientations[e];
    // The values 1 and 2 are orders, not dates. With 1 the step takes its default date in all
    // cases; with 2 it takes it only if it has none, and a date already set stays. Any other value
    // is stored as it is, so 0 clears the date.
    if (d == 1 || (d == 2 && LDate == 0))
      LDate = B->RequetesClasse()->DateSaisieOrientationParDefaut(a.Numero, e);
    else if (d != 2)
      LDate = d;
  }
  tc->Modifier(a.Numero, k);
}

void ModifierPublierSaisieOrientations(TAppelDeclare& a) {
  TXiClasse* tc = a.Base->XiClasse();
  TServiceBase::ControlerArticleModifiable(tc, a.Numero);
  TypeClasse k;
  tc->LireExistant(a.Numero, k);
  const auto LEtapes = Parametre<TypeSetPublierSaisieOrientation>(a, u"AEnsemblePublier");
  const bool v = Parametre<bool>(a, u"APublier");
  // The steps in the set all take the same value and the others stay as they are. To publish one
  // step and withdraw another, two calls are needed.
  for (uint8_t i = PSO_DemandeFamille; i <= PSO_Decision; ++i) {
    const auto e = static_cast<TypePublierSaisieOrientation>(i);
    if (LEtapes.Contient(e)) k.PublierSaisieOrientations[e] = v;
  }
  tc->Modifier(a.Numero, k);
}

// --- Establishment and national division.

// No default-article check; the establishment must exist (0 refused).
void ModifierEtablissement(TAppelDeclare& a) {
  TXiClasse* tc = a.Base->XiClasse();
  TypeClasse k;
  tc->LireExistant(a.Numero, k);
  const uint32_t e = Parametre<uint32_t>(a, u"ANumeroEtablissementBase");
  // Checked here as well as by the declaration's link, and before the class is written, so that a
  // class can't be given an establishment that doesn't exist.
  TCustomXi::VerifierArticleExiste(a.Base->XiEtablissementBase(), e, false);
  k.NumeroEtablissementBase = e;
  tc->Modifier(a.Numero, k);
}

void ModifierDivisionGEP(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TXiClasse* tc = B->XiClasse();
  TServiceBase::ControlerArticleModifiable(tc, a.Numero);
  TypeClasse k;
  tc->LireExistant(a.Numero, k);
  const uint32_t LDivision = Parametre<uint32_t>(a, u"ANumeroDivisionGEP");
  const bool LNom = Parametre<bool>(a, u"AUpdateNomDivisionGEP");
  TXiDivisionGEP* td = B->XiDivisionGEP();
  // The number is stored in all cases. With 0 the class loses its division but keeps the headcount
  // and the establishment it may have taken from it; its division name is cleared only when the
  // call asks for the name to be updated.
  k.NumeroDivisionGEP = LDivision;
  if (LDivision != 0) {
    const TypeDivisionGEP& d = td->Article(LDivision);
    if (LNom) k.NomDivisionGEP = d.Nom;
    // The division's headcount only fills a gap: with 28 in the division, a class at 0 takes 28
    // and a class at 24 keeps 24. The establishment is treated differently: the division's
    // replaces the class's as soon as the division has one.
    if (k.Effectif == 0) k.Effectif = d.Effectif;
    if (d.NumeroEtablissementBase != 0) k.NumeroEtablissementBase = d.NumeroEtablissementBase;
  } else if (LNom) {
    k.NomDivisionGEP.clear();
  }
  tc->Modifier(a.Numero, k);
  // The contract of the class's groups follows; nothing to ask without groups.
  if (!GroupesDeLaClasse(B, a.Numero).empty())
    ServiceRequis<IServiceGroupe>(B)->MettreAJourContratDeClasse(a.Numero);
}

// --- The methods outside the pattern.

class TMethodesClasse : public TObjetInterfacable, public TNonApplicable_IServiceClasse {
 public:
  // Holds the three methods that work on sets of classes and can't be described as one operation
  // on one article. The rest of the interface comes from the TNonApplicable base. The work on each
  // class goes back through the declared service, so its hooks and checks apply here too.
  TS_CLASSE(TMethodesClasse, TObjetInterfacable)
  TS_INTERFACES(IServiceClasse)
  explicit TMethodesClasse(TBaseXiSco* ABase) : TObjetInterfacable(true), FBase(ABase) {}

  IPtr<IResultat> ReInitialiserContraintesTableau(
      std::span<const uint32_t> ATableauClasses,
      const TypeOptionOperationTableau& AOption) override;
  void TransfererDEtablissementsVersEtablissement(
      uint32_t ANumeroEtablissementDest, std::span<const uint32_t> ATableauEtablissements) override;
  IPtr<IResultat> SupprimerToutes(const TypesForcageDonneesBloquantesSR& ADonneesBloquantesAForcer,
                                  const TypeEnsembleStatut& AForcerSuppressionCoursDeStatut,
                                  const TypeOptionOperationTableau& AOption) override;

 private:
  // The base the service works on; it is used but not owned, so it must outlive this object.
  TBaseXiSco* FBase;
};

// Each field back to the default record's, field after field; a class that
// failed one field is left out of the next.
IPtr<IResultat> TMethodesClasse::ReInitialiserContraintesTableau(
    std::span<const uint32_t> ATableauClasses, const TypeOptionOperationTableau& AOption) {
  // The set removes duplicates, so a class listed twice is reset once, and it allows a failed
  // class to be taken out between two steps.
  std::set<uint32_t> LClasses(ATableauClasses.begin(), ATableauClasses.end());
  // One transaction level for all the steps. It is validated at the very end, after the overall
  // result has been judged against AOption; if that throws, the level is left without being
  // validated.
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> LResultat = CreerResultatModificationTableauPartielle(0);
  IPtr<IEditionResultatOperationTableau> e = As<IEditionResultatOperationTableau>(LResultat);
  e->SetTable(FBase->XiClasse());
  TypeContraintesClasse d;
  FBase->XiContraintesClasse()->ValeursParDefaut(d);
  IPtr<IServiceClasse> s = ServiceRequis<IServiceClasse>(FBase);
  using TEtape = std::function<IPtr<IResultat>(std::span<const uint32_t>)>;
  // The steps use this option and not the caller's, so that a refused class doesn't stop the
  // others. AOption is applied once, to the combined result.
  constexpr auto O = OOT_ContinuerSiErreurRetourSucces;
  // The order matters: the day's maximum comes before the morning's and the afternoon's, which are
  // clamped against it. Take a class with a day of 4 and defaults of 8 for the day and 6 for the
  // morning: set first, the morning would be cut to 4; set after the day, it gets its 6. The
  // lambdas refer to s and d, so they must not outlive this call.
  const TEtape LEtapes[] = {
      [&](auto t) { return s->ModifierTravailEnDemiJourneeTableau(t, d.TravailEnDemiJournee, O); },
      [&](auto t) { return s->ModifierMaxHeuresParJourTableau(t, d.MaxHeuresParJour, O); },
      [&](auto t) { return s->ModifierMaxHeuresMatinTableau(t, d.MaxHeuresMatin, O); },
      [&](auto t) { return s->ModifierMaxHeuresApresMidiTableau(t, d.MaxHeuresApresMidi, O); },
      [&](auto t) { return s->ModifierMaxMatinsTravaillesTableau(t, d.MaxMatinsTravailles, O); },
      [&](auto t) {
        return s->ModifierMaxApresMidisTravaillesTableau(t, d.MaxApresMidisTravailles, O);
      },
      [&](auto t) {
        return s->ModifierJoursEcourtesMatinTableau(t, d.JoursEcourtesAuPlusTotGarantis, O);
      },
      [&](auto t) {
        return s->ModifierHeuresEcourteesMatinTableau(t, d.NombreHeuresEcourteesAuPlusTot, O);
      },
      [&](auto t) {
        return s->ModifierJoursEcourtesApresMidiTableau(t, d.JoursEcourtesAuPlusTardGarantis, O);
      },
      [&](auto t) {
        return s->ModifierHeuresEcourteesApresMidiTableau(t, d.NombreHeuresEcourteesAuPlusTard, O);
      },
  };
  for (const TEtape& LEtape : LEtapes) {
    // Rebuilt at each step from the classes still in the set. With 3, 5 and 9, if 5 is refused in
    // the first step, the second receives 3 and 9. What earlier steps changed in a class that
    // fails later isn't put back by this loop.
    const std::vector<uint32_t> LTableau(LClasses.begin(), LClasses.end());
    IPtr<IResultat> r = LEtape(LTableau);
    if (auto t = Supports<IResultatOperationTableau>(r)) {
      std::vector<uint32_t> LEchecs;
      t->GetNumerosEnErreur(LEchecs);
      for (uint32_t n : LEchecs) LClasses.erase(n);
    }
    if (r) e->AjouterResultat(r);
  }
  IPtr<IResultat> LRetour;
  e->GetResultatSelonOption(LRetour, AOption);
  LPortee.Valider();
  return LRetour;
}

// Every class of the listed establishments, or none.
void TMethodesClasse::TransfererDEtablissementsVersEtablissement(
    uint32_t ANumeroEtablissementDest, std::span<const uint32_t> ATableauEtablissements) {
  // A set, because an establishment may be listed twice; its classes are still transferred once.
  std::set<uint32_t> LClasses;
  for (uint32_t e : ATableauEtablissements)
    for (uint32_t k : FBase->XiClasse()->ListerClassesDEtablissement(e)) LClasses.insert(k);
  const std::vector<uint32_t> LTableau(LClasses.begin(), LClasses.end());
  // A level of its own: a refused transfer leaves every class where it was,
  // whoever the caller.
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // The option lets the array call go through all the classes and report the failures in its
  // result instead of throwing. The result must therefore be examined: one failure is enough to
  // throw below, before Valider, which is what keeps the transfer all or nothing.
  IPtr<IResultat> r = ServiceRequis<IServiceClasse>(FBase)->ModifierEtablissementTableau(
      LTableau, ANumeroEtablissementDest, OOT_ContinuerSiErreur);
  if (r && r->EstErreur()) throw EEtapeRefusee(Charger(RS_ClasseNonTransferee));
  LPortee.Valider();
}

// Every class in increasing number, the default class included: it is
// refused among the failures (under OOT_AnnulerSiErreur that refusal ends
// the operation).
IPtr<IResultat> TMethodesClasse::SupprimerToutes(
    const TypesForcageDonneesBloquantesSR& ADonneesBloquantesAForcer,
    const TypeEnsembleStatut& AForcerSuppressionCoursDeStatut,
    const TypeOptionOperationTableau& AOption) {
  std::vector<uint32_t> LClasses = FBase->XiClasse()->GetNumerosArticles();
  std::sort(LClasses.begin(), LClasses.end());
  // The call goes through the declared SupprimerTableau, so the guard on the whole array and the
  // hooks before and after each class apply as in any other deletion of classes.
  return ServiceRequis<IServiceClasse>(FBase)->SupprimerTableau(
      LClasses, ADonneesBloquantesAForcer, AForcerSuppressionCoursDeStatut, AOption);
}

}  // namespace service_classe

// Describes the service as data: the operations with their hooks, the links to check, and the
// object for the methods that are neither. A method name or a parameter name is matched as text,
// so a misspelling here isn't caught by the compiler.
const TDeclarationService& DeclarationServiceClasse() {
  using enum TypeOperationDeclaree;
  using namespace service_classe;
  using C = TypeContraintesClasse;
  // A plain setter and its array variant, counting successes or not.
  auto Champ = [](const char16_t* AMethode) {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification};
  };
  // ACompter is the reverse of SansSucces: true means that the successes are counted in the
  // result, false that they are left out.
  auto Tableau = [](const char16_t* AMethode, bool ACompter) {
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Tableau = true, .SansSucces = !ACompter};
  };
  // An operation of the hook's own, alone and in an array.
  auto Propre = [](const char16_t* AMethode, THookDeclare AHook) {
    // Remplacer makes the hook do the whole change, reading and writing the record itself, where
    // Avant and Apres merely surround the standard one. The hook is taken by value, so it can be
    // moved into the operation.
    return TOperationDeclaree{
        .Methode = AMethode, .Genre = Modification, .Remplacer = std::move(AHook)};
  };
  // The array form takes the same hook as the single one, so a rule such as the clamping of the
  // maximums is written once and holds for both.
  auto PropreTableau = [](const char16_t* AMethode, THookDeclare AHook, bool ACompter) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Tableau = true,
                              .SansSucces = !ACompter,
                              .Remplacer = std::move(AHook)};
  };
  // For fields whose name can't be read off the method's: ModifierExamenScolaireTableau, for
  // instance, sets NumeroExamenScolaire.
  auto ChampTableau = [](const char16_t* AMethode, const char16_t* AChamp, bool ACompter) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = true,
                              .SansSucces = !ACompter};
  };
  // The hooks built by a template are kept in variables because the single and the array operation
  // both use them. They must stand before d, whose initialisation copies them.
  static const THookDeclare LMaxMatins = Setter<&C::MaxMatinsTravailles>(u"AMaxMatinsTravailles");
  static const THookDeclare LMaxApresMidis =
      Setter<&C::MaxApresMidisTravailles>(u"AMaxApresMidisTravailles");
  static const THookDeclare LJoursMatin =
      FixerJoursEcourtes<&C::JoursEcourtesAuPlusTotGarantis>(u"AJoursEcourtesMatin");
  static const THookDeclare LJoursApresMidi =
      FixerJoursEcourtes<&C::JoursEcourtesAuPlusTardGarantis>(u"AJoursEcourtesApresMidi");
  static const THookDeclare LHeuresMatin =
      FixerHeuresEcourtees<&C::NombreHeuresEcourteesAuPlusTot>(u"AHeuresEcourteesMatin");
  static const THookDeclare LHeuresApresMidi =
      FixerHeuresEcourtees<&C::NombreHeuresEcourteesAuPlusTard>(u"AHeuresEcourteesApresMidi");
  // Built at the first call and then shared by all bases, so nothing in it may depend on a
  // particular base. The hooks receive the base with each call.
  static const TDeclarationService d{
      .Nom = u"TServiceClasse",
      .Interface = IServiceClasse::IID,
      .Table = &Classes,
      .Operations =
          {{.Methode = u"Creer",
            .Genre = Creation,
            .ParametresHorsChamps = {u"ACreationClasseParDefaut"},
            .Avant = &CreerAvecContraintesParDefaut,
            .Apres = &ApresCreer},
           {.Methode = u"CreerInfosCompletAvecContraintes",
            .Genre = Creation,
            .ParametresHorsChamps = {u"AContraintesClasse"},
            .Avant = &CreerAvecContraintesDonnees,
            .Apres = &ApresCreerInfosComplet},
           {.Methode = u"ModifierNom", .Genre = Modification, .Avant = &RenommerAvecHistorique},
           Champ(u"ModifierInfos"),
           Tableau(u"ModifierInfosTableau", false),
           Champ(u"ModifierEffectif"),
           Tableau(u"ModifierEffectifTableau", false),
           Champ(u"ModifierCouleur"),
           Tableau(u"ModifierCouleurTableau", false),
           Champ(u"ModifierNomDivisionGEP"),
           {.Methode = u"ModifierAttributBulletinPersonnalise",
            .Genre = Modification,
            .Champ = u"BulletinPersonnalise"},
           {.Methode = u"ModifierAttributRelevePersonnalise",
            .Genre = Modification,
            .Champ = u"RelevePersonnalise"},
           {.Methode = u"ModifierAttributRelevePersonnaliseTableau",
            .Genre = Modification,
            .Champ = u"RelevePersonnalise",
            .Tableau = true},
           Champ(u"ModifierPublierBrevet"),
           Tableau(u"ModifierPublierBrevetTableau", true),
           Champ(u"ModifierDatePublierBrevet"),
           Tableau(u"ModifierDatePublierBrevetTableau", true),
           Champ(u"ModifierPublierCompetence"),
           Champ(u"ModifierSuffixePourGroupe"),
           {.Methode = u"ModifierMaquetteReleve",
            .Genre = Modification,
            .Champ = u"NumeroMaquetteReleve"},
           {.Methode = u"ModifierCalendrierPreferentiel",
            .Genre = Modification,
            .Champ = u"NumeroCalendrierPreferentiel"},
           ChampTableau(u"ModifierCalendrierPreferentielTableau", u"NumeroCalendrierPreferentiel",
                        false),
           {.Methode = u"ModifierExamenScolaire",
            .Genre = Modification,
            .Champ = u"NumeroExamenScolaire"},
           ChampTableau(u"ModifierExamenScolaireTableau", u"NumeroExamenScolaire", true),
           {.Methode = u"ModifierFiliere",
            .Genre = Modification,
            .Champ = u"NumeroFiliere",
            .Apres = &FiliereAuxEleves},
           {.Methode = u"ModifierFiliereTableau",
            .Genre = Modification,
            .Champ = u"NumeroFiliere",
            .Tableau = true,
            .Apres = &FiliereAuxEleves},
           Propre(u"ModifierEtablissement", &ModifierEtablissement),
           PropreTableau(u"ModifierEtablissementTableau", &ModifierEtablissement, false),
           Propre(u"ModifierDivisionGEP", &ModifierDivisionGEP),
           Propre(u"ModifierTravailEnDemiJournee", &FixerTravailEnDemiJournee),
           PropreTableau(u"ModifierTravailEnDemiJourneeTableau", &FixerTravailEnDemiJournee, false),
           Propre(u"ModifierMaxMatinsTravailles", LMaxMatins),
           PropreTableau(u"ModifierMaxMatinsTravaillesTableau", LMaxMatins, false),
           Propre(u"ModifierMaxApresMidisTravailles", LMaxApresMidis),
           PropreTableau(u"ModifierMaxApresMidisTravaillesTableau", LMaxApresMidis, false),
           Propre(u"ModifierJoursConcernesDemiPension", &FixerJoursConcernesDemiPension),
           PropreTableau(u"ModifierJoursConcernesDemiPensionTableau",
                         &FixerJoursConcernesDemiPension, false),
           Propre(u"ModifierMaxHeuresParJour", &FixerMaxHeuresParJour),
           PropreTableau(u"ModifierMaxHeuresParJourTableau", &FixerMaxHeuresParJour, false),
           Propre(u"ModifierMaxHeuresMatin", &FixerMaxHeuresMatin),
           PropreTableau(u"ModifierMaxHeuresMatinTableau", &FixerMaxHeuresMatin, false),
           Propre(u"ModifierMaxHeuresApresMidi", &FixerMaxHeuresApresMidi),
           PropreTableau(u"ModifierMaxHeuresApresMidiTableau", &FixerMaxHeuresApresMidi, false),
           Propre(u"ModifierJoursEcourtesMatin", LJoursMatin),
           PropreTableau(u"ModifierJoursEcourtesMatinTableau", LJoursMatin, false),
           Propre(u"ModifierHeuresEcourteesMatin", LHeuresMatin),
           PropreTableau(u"ModifierHeuresEcourteesMatinTableau", LHeuresMatin, false),
           Propre(u"ModifierJoursEcourtesApresMidi", LJoursApresMidi),
           PropreTableau(u"ModifierJoursEcourtesApresMidiTableau", LJoursApresMidi, false),
           Propre(u"ModifierHeuresEcourteesApresMidi", LHeuresApresMidi),
           PropreTableau(u"ModifierHeuresEcourteesApresMidiTableau", LHeuresApresMidi, false),
           Propre(u"AjouterOuRetirerJoursDansJoursConcernesDemiPension", &AjouterOuRetirerJours),
           PropreTableau(u"AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau",
                         &AjouterOuRetirerJours, false),
           Propre(u"AffecterContraintesInitiales", &AffecterContraintesInitiales),
           Propre(u"InitialiserNiveau", &InitialiserNiveau),
           Propre(u"ModifierNiveau", &ModifierNiveau),
           PropreTableau(u"ModifierNiveauTableau", &ModifierNiveau, true),
           Propre(u"ModifierGenreNotation", &ModifierGenreNotation),
           PropreTableau(u"ModifierGenreNotationTableau", &ModifierGenreNotation, true),
           Propre(u"ModifierDatesSaisieOrientations", &ModifierDatesSaisieOrientations),
           PropreTableau(u"ModifierDatesSaisieOrientationsTableau",
                         &ModifierDatesSaisieOrientations, true),
           Propre(u"ModifierPublierSaisieOrientations", &ModifierPublierSaisieOrientations),
           PropreTableau(u"ModifierPublierSaisieOrientationsTableau",
                         &ModifierPublierSaisieOrientations, true),
           {.Methode = u"Supprimer",
            .Genre = Suppression,
            .Avant = &AvantSupprimerClasse,
            .Apres = &ApresSupprimerClasse},
           {.Methode = u"SupprimerTableau",
            .Genre = Suppression,
            .Tableau = true,
            .GardeTableau = &GardeSuppressionClasses,
            .Avant = &AvantSupprimerClasse,
            .Apres = &ApresSupprimerClasse}},
      // References of other tables: 0 or an article, checked in direct calls
      // too (ZeroOuExistant) where 0 is allowed.
      .Liens =
          {{u"CreerInfosCompletAvecContraintes", u"ANumeroCalendrierPreferentiel", &Calendriers,
            TypeControleLien::ZeroOuExistant},
           {u"CreerInfosCompletAvecContraintes", u"ANumeroNiveau", &Niveaux,
            TypeControleLien::ZeroOuExistant},
           {u"CreerInfosCompletAvecContraintes", u"ANumeroDivisionGEP", &DivisionsGEP,
            TypeControleLien::ZeroOuExistant},
           {u"CreerInfosCompletAvecContraintes", u"ANumeroEtablissementBase", &EtablissementsBase},
           {.Methode = u"CreerInfosCompletAvecContraintes",
            .Parametre = u"AContraintesClasse",
            .Table = &Contraintes,
            .Enregistrement = true},
           {u"ModifierMaquetteReleve", u"ANumeroMaquetteReleve", &MaquettesReleve,
            TypeControleLien::ZeroOuExistant},
           {u"ModifierCalendrierPreferentiel", u"ANumeroCalendrierPreferentiel", &Calendriers,
            TypeControleLien::ZeroOuExistant},
           {u"ModifierCalendrierPreferentielTableau", u"ANumeroCalendrierPreferentiel",
            &Calendriers, TypeControleLien::ZeroOuExistant},
           {u"ModifierExamenScolaire", u"ANumeroExamenScolaire", &ExamensScolaires,
            TypeControleLien::ZeroOuExistant},
           {u"ModifierExamenScolaireTableau", u"ANumeroExamenScolaire", &ExamensScolaires,
            TypeControleLien::ZeroOuExistant},
           {u"ModifierFiliere", u"ANumeroFiliere", &Filieres, TypeControleLien::ZeroOuExistant},
           {u"ModifierFiliereTableau", u"ANumeroFiliere", &Filieres,
            TypeControleLien::ZeroOuExistant},
           {u"ModifierEtablissement", u"ANumeroEtablissementBase", &EtablissementsBase},
           {u"ModifierEtablissementTableau", u"ANumeroEtablissementBase", &EtablissementsBase},
           {u"ModifierDivisionGEP", u"ANumeroDivisionGEP", &DivisionsGEP,
            TypeControleLien::ZeroOuExistant},
           {u"ModifierNiveau", u"ANumeroNiveau", &Niveaux, TypeControleLien::ZeroOuExistant},
           {u"ModifierNiveauTableau", u"ANumeroNiveau", &Niveaux, TypeControleLien::ZeroOuExistant},
           {u"ReInitialiserContraintesTableau", u"ATableauClasses.Elements", &Classes},
           {u"TransfererDEtablissementsVersEtablissement", u"ANumeroEtablissementDest",
            &EtablissementsBase},
           {u"TransfererDEtablissementsVersEtablissement", u"ATableauEtablissements.Elements",
            &EtablissementsBase}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Makes the object for the given base; it serves the three methods that don't appear among
        // the operations above.
        return Nouveau<TMethodesClasse>(b);
      },
  };
  return d;
}
// Registers the declaration function; without this line the service would not be known to the
// bases, and requests for IServiceClasse, including those made by the hooks above, would fail.
TS_DECLARER_SERVICE(DeclarationServiceClasse);

}  // namespace tessaron
