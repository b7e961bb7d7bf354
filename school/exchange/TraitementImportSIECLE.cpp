// The transfer of the national pupil data: the correspondences refreshed,
// the MEF the pupils need, then each pupil found (strict criteria, then
// tolerant ones when updating or synchronising) and merged, created or
// given its identifiers. A pupil's identity step runs in a transaction of
// its own, rolled back whole when it fails.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/serialisation/UtilitaireFormatage.h"
#include "school/exchange/TraitementImport.h"
#include "school/exchange/TraitementImportCorrespondances.h"
#include "school/interfaces/grading/ServiceSco_RelationMatiereEleve.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/interfaces/life/ServiceSco_RencontreDirect.h"
#include "school/interfaces/people/ServiceSco_RelationEleveResponsable.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_CoordonneesMemoire.h"
#include "school/model/life/TableSco_EleveGEP.h"
#include "school/model/life/TableSco_RelationBourseEleve.h"
#include "school/model/life/TableSco_RelationBourseEleveGEP.h"
#include "school/model/life/TableSco_RelationGroupeEleveGEP.h"
#include "school/model/life/TableSco_RelationMatiereEleveGEP.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_RelationEleveGEPResponsableGEP.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_ResponsableGEP.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_MEFGEP.h"
#include "school/model/structure/TableSco_RelationDivisionMEFGEP.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationMatiereMatiereGEP.h"
#include "school/queries/life/RequetesEleve.h"

namespace tessaron {

// The step titles go to DebuterEtape with the number of items to process. The error texts open the
// exception each transfer step raises when it stops, followed by the message of the exception it
// caught.
TS_RESOURCESTRING(RS_ImportSclEtapeEleves, u"Elèves");
TS_RESOURCESTRING(RS_ImportSclErreurEleves, u"Erreur au transfert des élèves");
TS_RESOURCESTRING(RS_ImportSclEtapeGroupes, u"Groupes");
TS_RESOURCESTRING(RS_ImportSclEtapeResponsables, u"Responsables");
TS_RESOURCESTRING(RS_ImportSclErreurGroupes, u"Erreur au transfert des groupes");

namespace traitement_import_scl {

// How a field of the national record reaches the base's.
enum class TypeRegleFusionEleve {
  NonVide,              // set when different and the new value is not empty
  NonNul,               // set when different and the new value is not 0
  Different,            // set when different
  Vrai,                 // set when different and true
  NonVideOuEffacement,  // set when different and not empty, or emptying allowed
  Adresse,              // set when different, only when the new address has a line
};

// An accessor returns a writable reference, so the same one reads the new record and writes the
// existing one. The lambdas in the tables capture nothing, which is what lets them convert to this
// plain function pointer.
template <class T>
using TChampFusionEleve = T& (*)(TypeEleve&, TypeCoordonnees&);

// One line of a merge table: the field and the condition for taking its new value. Adding a field
// to the merge means adding a line to the table of its type; the loop that applies the tables
// needs no change.
template <class T>
struct TRegleChampEleve {
  TypeRegleFusionEleve Regle;
  TChampFusionEleve<T> Champ;
};

using R = TypeRegleFusionEleve;
using E = TypeEleve;
using C = TypeCoordonnees;

// The four address lines share one decision: as soon as one new line is filled, all four follow
// the new record, empty ones included. With an old address "5 rue A" / "Bat B" and a new one "9
// rue C" / "", the second line is emptied, so no piece of the old address survives. The postal
// code is outside this group and keeps its old value when the new one is empty.
const TRegleChampEleve<UString> KReglesTextesEleve[] = {
    {R::NonVide, [](E& e, C&) -> UString& { return e.Nom; }},
    {R::NonVide, [](E& e, C&) -> UString& { return e.Prenom; }},
    {R::NonVide, [](E& e, C&) -> UString& { return e.Prenom2; }},
    {R::NonVide, [](E& e, C&) -> UString& { return e.Prenom3; }},
    {R::NonVide, [](E& e, C&) -> UString& { return e.NumeroNational; }},
    {R::NonVide, [](E& e, C&) -> UString& { return e.NumeroDansEtablissement; }},
    {R::NonVide, [](E& e, C&) -> UString& { return e.NomDivisionGEP; }},
    {R::NonVide, [](E& e, C&) -> UString& { return e.ScolaritePrecedente.NomClasse; }},
    {R::NonVide, [](E&, C& c) -> UString& { return c.CodePostal; }},
    {R::NonVideOuEffacement, [](E&, C& c) -> UString& { return c.TelephonePortable.Numero; }},
    {R::NonVideOuEffacement, [](E&, C& c) -> UString& { return c.Email; }},
    {R::Adresse, [](E&, C& c) -> UString& { return c.Adresse1; }},
    {R::Adresse, [](E&, C& c) -> UString& { return c.Adresse2; }},
    {R::Adresse, [](E&, C& c) -> UString& { return c.Adresse3; }},
    {R::Adresse, [](E&, C& c) -> UString& { return c.Adresse4; }},
};

// A 0 from the national record usually means nothing was resolved, so the NonNul lines keep the
// number the base already has. The two Different lines at the end take 0 as well: a pupil whose
// new IdentSconet is 0 loses the old one.
const TRegleChampEleve<uint32_t> KReglesNumerosEleve[] = {
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.InfoNaissance.NumeroVilleNaissance; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.InfoNaissance.NumeroPaysNat; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.InfoNaissance.NumeroPaysNaissance; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.ScolariteActive.NumeroMEF; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.ScolariteActive.NumeroRegimeEleve; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.ScolariteActive.NumeroStatutEleve; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.ScolaritePrecedente.NumeroMEF; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.ScolaritePrecedente.NumeroStatutEleve; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.ScolaritePrecedente.NumeroEtablissement; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.NumeroDernierEtablissement; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.NumeroProvenance; }},
    {R::NonNul, [](E& e, C&) -> uint32_t& { return e.NumeroMotifDeSortie; }},
    {R::NonNul, [](E&, C& c) -> uint32_t& { return c.NumeroVille; }},
    {R::NonNul, [](E&, C& c) -> uint32_t& { return c.NumeroPays; }},
    {R::Different, [](E& e, C&) -> uint32_t& { return e.NumeroDefautEtablissementBase; }},
    {R::Different, [](E& e, C&) -> uint32_t& { return e.IdentSconet; }},
};

// A missing birth date leaves the known one in place. The entry and exit dates follow the new
// record even when it holds 0, so an exit date withdrawn from the national record is withdrawn
// here too.
const TRegleChampEleve<TDateTime> KReglesDatesEleve[] = {
    {R::NonNul, [](E& e, C&) -> TDateTime& { return e.InfoNaissance.Date; }},
    {R::Different, [](E& e, C&) -> TDateTime& { return e.DateEntreeEtablissement; }},
    {R::Different, [](E& e, C&) -> TDateTime& { return e.DateSortieEtablissement; }},
};

// The Vrai lines can only switch a flag on: a pupil already marked for transport or SMS stays so
// when the new record says false. The two Different lines follow the new record in both
// directions.
const TRegleChampEleve<bool> KReglesDrapeauxEleve[] = {
    {R::Different, [](E& e, C&) -> bool& { return e.InfoNaissance.Sexe; }},
    {R::Different, [](E& e, C&) -> bool& { return e.ScolariteActive.Redoublant; }},
    {R::Vrai, [](E& e, C&) -> bool& { return e.AdhesionTransport; }},
    {R::Vrai, [](E&, C& c) -> bool& { return c.SMSAutorise; }},
};

// One overload per field type of the tables, so that the shared loop can ask whether a value is
// empty without knowing its type. A new field type needs its own overload here.
bool EstVideFusion(const UString& v) {
  return v.empty();
}
bool EstVideFusion(uint32_t v) {
  return v == 0;
}
bool EstVideFusion(TDateTime v) {
  return v.Valeur == 0;
}
bool EstVideFusion(bool v) {
  return !v;
}
// For two dates this overload and the template below match equally well, and the language then
// prefers the one that is not a template. Dates are therefore compared on Valeur.
bool EgauxFusion(TDateTime a, TDateTime b) {
  return a.Valeur == b.Valeur;
}
template <class T>
bool EgauxFusion(const T& a, const T& b) {
  return a == b;
}

// Whether a different new value is taken under ARegle.
bool Prendre(TypeRegleFusionEleve ARegle, bool AVide, bool AEffacement, bool AAdresse) {
  // The callers have already set equal values aside, so Different has nothing left to check and
  // falls through to true. AVide describes the new value, never the existing one. AEffacement
  // matters only to phones and e-mail, and AAdresse only to the address lines.
  switch (ARegle) {
    case R::NonVide:
    case R::NonNul:
    case R::Vrai:
      return !AVide;
    case R::NonVideOuEffacement:
      return !AVide || AEffacement;
    case R::Adresse:
      return AAdresse;
    case R::Different:
      break;
  }
  return true;
}

// ANouveau and ANouvelles are only read.
template <class T, size_t N>
bool AppliquerReglesEleve(const TRegleChampEleve<T> (&ARegles)[N], E& ANouveau, C& ANouvelles,
                          E& AEleve, C& ACoordonnees, bool AEffacement, bool AAdresse) {
  // The result says whether at least one field was written. It stays false when the differences
  // found were all refused by their rules, so a pupil whose new record only lacks data is not
  // reported as changed.
  bool LChange = false;
  for (const TRegleChampEleve<T>& r : ARegles) {
    const T& v = r.Champ(ANouveau, ANouvelles);
    T& x = r.Champ(AEleve, ACoordonnees);
    // Equality is tested before the rule because Prendre accepts values that are identical too;
    // without this line an unchanged field would count as a change.
    if (EgauxFusion(v, x)) continue;
    if (!Prendre(r.Regle, EstVideFusion(v), AEffacement, AAdresse)) continue;
    x = v;
    LChange = true;
  }
  return LChange;
}

// A field of a responsible, read from a record and its coordinates and
// written through its own operation of the service.
template <class T>
struct TRegleChampResponsable {
  // Unlike a pupil's rule, this one splits reading from writing. Nothing is changed in a local
  // record: an accepted value goes straight to the service operation of that field, with the
  // number of the responsible.
  TypeRegleFusionEleve Regle;
  const T& (*Lire)(const TypeResponsable&, const TypeCoordonnees&);
  void (*Ecrire)(IServiceResponsable*, uint32_t, const T&);
};

using TR = TypeResponsable;
using IR = IServiceResponsable;

// IdentSconet is the only number here that may be replaced by 0. The others keep the base's value
// when the national record has nothing.
const TRegleChampResponsable<uint32_t> KReglesNumerosResponsable[] = {
    {R::NonNul, [](const TR& r, const C&) -> const uint32_t& { return r.NumeroCivilite; },
     [](IR* s, uint32_t n, const uint32_t& v) { s->ModifierCivilite(n, v); }},
    {R::Different, [](const TR& r, const C&) -> const uint32_t& { return r.IdentSconet; },
     [](IR* s, uint32_t n, const uint32_t& v) { s->ModifierIdentSconet(n, v); }},
    {R::NonNul, [](const TR&, const C& c) -> const uint32_t& { return c.NumeroVille; },
     [](IR* s, uint32_t n, const uint32_t& v) { s->ModifierVille(n, v); }},
    {R::NonNul, [](const TR& r, const C&) -> const uint32_t& { return r.NumeroSituation; },
     [](IR* s, uint32_t n, const uint32_t& v) { s->ModifierSituation(n, v); }},
    {R::NonNul, [](const TR& r, const C&) -> const uint32_t& { return r.NumeroProfession; },
     [](IR* s, uint32_t n, const uint32_t& v) { s->ModifierProfession(n, v); }},
    {R::NonNul, [](const TR&, const C& c) -> const uint32_t& { return c.NumeroPays; },
     [](IR* s, uint32_t n, const uint32_t& v) { s->ModifierPays(n, v); }},
};

// As for pupils, the address lines are replaced together or not at all. Phones and e-mail are
// emptied only when the option for absent values allows it; with the option off, an empty new
// number leaves the old one.
const TRegleChampResponsable<UString> KReglesTextesResponsable[] = {
    {R::Adresse, [](const TR&, const C& c) -> const UString& { return c.Adresse1; },
     [](IR* s, uint32_t n, const UString& v) { s->ModifierAdresse1(n, v); }},
    {R::Adresse, [](const TR&, const C& c) -> const UString& { return c.Adresse2; },
     [](IR* s, uint32_t n, const UString& v) { s->ModifierAdresse2(n, v); }},
    {R::Adresse, [](const TR&, const C& c) -> const UString& { return c.Adresse3; },
     [](IR* s, uint32_t n, const UString& v) { s->ModifierAdresse3(n, v); }},
    {R::Adresse, [](const TR&, const C& c) -> const UString& { return c.Adresse4; },
     [](IR* s, uint32_t n, const UString& v) { s->ModifierAdresse4(n, v); }},
    {R::NonVide, [](const TR&, const C& c) -> const UString& { return c.CodePostal; },
     [](IR* s, uint32_t n, const UString& v) { s->ModifierCodePostal(n, v); }},
    {R::NonVideOuEffacement,
     [](const TR&, const C& c) -> const UString& { return c.TelephoneFixe; },
     [](IR* s, uint32_t n, const UString& v) { s->ModifierTelephoneFixe(n, v); }},
    {R::NonVideOuEffacement,
     [](const TR&, const C& c) -> const UString& { return c.TelephonePortable.Numero; },
     [](IR* s, uint32_t n, const UString& v) { s->ModifierTelephonePortable(n, v); }},
    {R::NonVideOuEffacement,
     [](const TR&, const C& c) -> const UString& { return c.AutreTelephone; },
     [](IR* s, uint32_t n, const UString& v) { s->ModifierTelephoneBureau(n, v); }},
    {R::NonVideOuEffacement, [](const TR&, const C& c) -> const UString& { return c.Email; },
     [](IR* s, uint32_t n, const UString& v) { s->ModifierEmail(n, v, true); }},
};

// SMS permission can be granted by the import but not withdrawn by it, while the private address
// flag follows the new record both ways.
const TRegleChampResponsable<bool> KReglesDrapeauxResponsable[] = {
    {R::Vrai, [](const TR&, const C& c) -> const bool& { return c.SMSAutorise; },
     [](IR* s, uint32_t n, const bool& v) { s->ModifierAutorisationSMS(n, v); }},
    {R::Different, [](const TR&, const C& c) -> const bool& { return c.AdressePrivee; },
     [](IR* s, uint32_t n, const bool& v) { s->ModifierAdressePrivee(n, v); }},
};

template <class T, size_t N>
bool AppliquerReglesResponsable(const TRegleChampResponsable<T> (&ARegles)[N], IR* AService,
                                uint32_t ANumero, const TR& ANouveau, const C& ANouvelles,
                                const TR& AActuel, const C& AActuelles, bool AEffacement,
                                bool AAdresse) {
  // AActuel and AActuelles are the state read before the first write. Comparisons are made against
  // that state and do not see what earlier rules of the same pass have already sent to the
  // service.
  bool LChange = false;
  for (const TRegleChampResponsable<T>& r : ARegles) {
    const T& v = r.Lire(ANouveau, ANouvelles);
    if (EgauxFusion(v, r.Lire(AActuel, AActuelles))) continue;
    if (!Prendre(r.Regle, EstVideFusion(v), AEffacement, AAdresse)) continue;
    r.Ecrire(AService, ANumero, v);
    LChange = true;
  }
  return LChange;
}

// One filled line is enough for the address to count as given, which is what releases the four
// Adresse rules together.
bool AdresseRenseignee(const TypeCoordonnees& c) {
  return !c.Adresse1.empty() || !c.Adresse2.empty() || !c.Adresse3.empty() || !c.Adresse4.empty();
}

}  // namespace traitement_import_scl

// Merges into the two existing records in memory and saves nothing: the caller hands the merged
// records to the service. The result covers the table fields and IdPrv only.
bool FusionnerEleve(const TypeEleve& ANouveau, const TypeCoordonnees& ANouvellesCoordonnees,
                    TypeEleve& AExistant, TypeCoordonnees& AExistantesCoordonnees,
                    bool ASupprimerMailTelSiAbsent) {
  namespace f = traitement_import_scl;
  // The accessors need references they could write through, which the const parameters cannot
  // give, hence these copies. They are only read afterwards.
  TypeEleve LNouveau = ANouveau;
  TypeCoordonnees n = ANouvellesCoordonnees;
  const bool LAdresse =
      !n.Adresse1.empty() || !n.Adresse2.empty() || !n.Adresse3.empty() || !n.Adresse4.empty();
  bool LChange = false;
  // Generic because the four tables differ in element type and length. The |= operator evaluates
  // its right side even when LChange is already true; a short-circuiting || would stop merging the
  // remaining tables after the first change.
  auto Appliquer = [&](const auto& ARegles) {
    LChange |= f::AppliquerReglesEleve(ARegles, LNouveau, n, AExistant, AExistantesCoordonnees,
                                       ASupprimerMailTelSiAbsent, LAdresse);
  };
  Appliquer(f::KReglesTextesEleve);
  Appliquer(f::KReglesNumerosEleve);
  Appliquer(f::KReglesDatesEleve);
  Appliquer(f::KReglesDrapeauxEleve);
  // An IdPrv of 100000 or more is not taken as an identifier and leaves the existing one alone:
  // 99999 replaces it, 100000 does not.
  if (ANouveau.IdPrv != AExistant.IdPrv && ANouveau.IdPrv < 100000) {
    AExistant.IdPrv = ANouveau.IdPrv;
    LChange = true;
  }
  // These two are copied whatever their value and do not make the pupil count as changed. A run
  // that only renews the staging link therefore returns false although AExistant differs, so the
  // caller has to save it regardless of the result.
  AExistant.NumeroEleveGEP = ANouveau.NumeroEleveGEP;
  AExistant.DateModifSconet = ANouveau.DateModifSconet;
  return LChange;
}

// Both kinds of synchronisation share one behaviour: they look for existing records and refresh
// identifiers, without creating pupils or responsibles and without rebuilding relations.
bool TTraitementImportStsSiecleBaseXiSco::EstSynchronisation() const {
  return FTypeImportSCL == TypeGenreImportSIECLE::iSCL_Synchro ||
         FTypeImportSCL == TypeGenreImportSIECLE::iSCL_SynchroAPB;
}

// The order of the steps matters. Pupils look up their MEF by code, so the MEF come first.
// Responsibles are handled from the list of transferred pupils and the set of created ones. Group
// membership goes last because it finds pupils through the staging link written during the pupil
// step.
void TTraitementImportStsSiecleBaseXiSco::TransfererSIECLE(
    const TOptionsImportSCLImp& AOptionsImportSCL,
    const std::vector<uint32_t>& AEtablissementsConcernes, TypeGenreImportSIECLE ATypeImportSCL,
    TypeEnsembleCardinal& AElevesEnErreur) {
  // The address of the caller's options is kept, not a copy, so the steps below must run while
  // that object is alive.
  FOptionsImportSCL = &AOptionsImportSCL;
  FTypeImportSCL = ATypeImportSCL;
  FEtablissementsConcernesSCL.Clear();
  FEtablissementsConcernesSCL.Add(std::span<const uint32_t>(AEtablissementsConcernes));
  // These two describe the current run only: which base responsibles have been handled, and which
  // one a staging responsible led to. Left over from an earlier run, they would skip updates and
  // reuse old numbers.
  FResponsablesTraites.Clear();
  FResponsablesDeGEP.clear();
  EtablirCorrespondancesMEF();
  EtablirCorrespondancesModalites();
  EtablirCorrespondancesMatieres();
  EtablirCorrespondancesStructures();
  EtablirCorrespondancesModalitesCours();
  if (FAffScoCorrespondance) ValiderCorrespondancesClasses();
  TransfererMEFS(ListerMEFsAIgnorer());
  std::vector<uint32_t> LTransferes;
  TypeEnsembleCardinal LCrees;
  TransfererEleves(LTransferes, LCrees, AElevesEnErreur);
  TransfererResponsables(LTransferes, LCrees);
  if (AOptionsImportSCL.FAvecAppartenanceGroupe) TransfererAppartenancesGroupes();
}

// Shows the division to class correspondences to the interface object, then applies what comes
// back. It is called only when such an object has been supplied.
void TTraitementImportStsSiecleBaseXiSco::ValiderCorrespondancesClasses() {
  // The table is released through Detruire rather than delete, and the deleter makes that happen
  // on the early return and on an exception too.
  struct TDetruire {
    void operator()(TObjetInterfacable* o) const { o->Detruire(); }
  };
  std::unique_ptr<TXiAffichageCorrespondanceClasse_Import, TDetruire> T(
      CreerNonCompte<TXiAffichageCorrespondanceClasse_Import>(FBaseXiSco,
                                                              FNumeroEtablissementBase));
  if (FFiltreDivisionGep)
    T->RemplirAvecDivisions(FDivisionGep);
  else
    T->RemplirAvecToutesLesDivisions();
  // An empty table is not shown at all, and a refusal leaves the classes untouched: nothing has
  // been written before this point.
  if (T->NbArticles() == 0 || !FAffScoCorrespondance->ValiderCorrespondances(FBaseXiSco, &*T))
    return;
  // Divisions that need a new class are gathered during the loop and handed over in a single call
  // once the existing classes have been linked.
  std::vector<uint32_t> LACreer;
  IPtr<IServiceClasse> s = ServiceRequis<IServiceClasse>(FBaseXiSco);
  for (uint32_t n : T->ListerLignes()) {
    const TypeCorrespondance_Import r = T->Article(n);
    if (r.Mode == TypeModeCorrespondance::AvecCreation) LACreer.push_back(r.NumeroSource);
    // Only a line matched to a real class goes on. One marked for creation has just been put
    // aside, and one without a destination has nothing to link.
    if (r.Mode != TypeModeCorrespondance::AvecCorrespondance || r.NumeroDest == 0) continue;
    // The reserved class is never a destination, whatever the caller set.
    if (r.NumeroDest == FBaseXiSco->XiClasse()->NumeroClasseVide()) continue;
    // The establishment and the division of a class change together or not at all. The transaction
    // covers one line, so a class that fails is left as it was and the following lines are still
    // applied.
    TPorteeTransaction LPortee(FBaseXiSco, 0, TypeRepliTransaction::Tables);
    try {
      s->ModifierEtablissement(r.NumeroDest, FNumeroEtablissementBase);
      s->ModifierDivisionGEP(r.NumeroDest, r.NumeroSource, true);
      LPortee.Valider();
    } catch (const std::exception&) {
      LPortee.Annuler();
    }
  }
  if (!LACreer.empty()) TransfererDivisions(LACreer);
}

// The pupils of the group's class parts whose staging copy the staging
// group does not list leave those parts for good; failures are ignored.
void TTraitementImportStsSiecleBaseXiSco::RetirerElevesHorsGroupeGEP(uint32_t AGroupe,
                                                                     uint32_t AGroupeGEP) {
  // Membership is compared on staging numbers, since the staging group lists staging pupils while
  // the class parts list pupils of the base.
  TypeEnsembleCardinal LListes;
  TXiRelationGroupeEleveGEP* RG = FBaseXiSco->XiRelationGroupeEleveGEP();
  for (uint32_t rel : RG->ListerParGroupeGEP(AGroupeGEP))
    LListes.Add(RG->Article(rel).NumeroEleveGEP);
  IPtr<IServiceGestionRessourcesDeleve> s =
      ServiceRequis<IServiceGestionRessourcesDeleve>(FBaseXiSco);
  for (uint32_t p : FBaseXiSco->XiRelationGroupeComposante()->ListerPartiesDuGroupe(AGroupe)) {
    TypeTableauNumeros LEleves;
    FBaseXiSco->RequetesEleve()->ElevesDePartieDeClasse(p, TypeModeGAEV::mgTous, 0, DateInfinie,
                                                        LEleves);
    for (uint32_t e : LEleves) {
      const uint32_t g = FBaseXiSco->XiEleve()->Article(e).NumeroEleveGEP;
      // A pupil with no staging link cannot be judged by the staging list, so such a pupil stays
      // in the group. Only those known to the national data and absent from the list are taken
      // out.
      if (g == 0 || LListes.Contains(g)) continue;
      try {
        s->EnleverLEleveDeLaPartieEntreLesDates(e, p, 0, DateInfinie, true, false);
      } catch (const std::exception&) {
      }
    }
  }
}

// Brings the groups of the base in line with the staging groups they are linked to. Pupils who no
// longer belong are removed first, then those listed are assigned in bulk, group by group.
void TTraitementImportStsSiecleBaseXiSco::TransfererAppartenancesGroupes() {
  try {
    TXiGroupe* G = FBaseXiSco->XiGroupe();
    std::vector<uint32_t> L;
    for (uint32_t g : *G) {
      const TypeGroupeGEP* n =
          FBaseXiSco->XiGroupeGEP()->TrouverArticle(G->Article(g).NumeroGroupeGEP);
      // Three conditions keep a group: its staging group still exists, that staging group belongs
      // to the establishment being imported, and the group is not a GAEV one. The numbers are
      // collected first so that the later changes do not happen while the group table is being
      // walked.
      if (n && n->NumeroEtablissementBase == FNumeroEtablissementBase &&
          !FBaseXiSco->RequetesEleve()->EstGroupeGAEV(g))
        L.push_back(g);
    }
    for (uint32_t g : L) RetirerElevesHorsGroupeGEP(g, G->Article(g).NumeroGroupeGEP);
    DebuterEtape(RS_ImportSclEtapeGroupes, static_cast<uint32_t>(L.size()));
    IPtr<IServiceSubstitut> ss = ServiceRequis<IServiceSubstitut>(FBaseXiSco);
    IPtr<IServiceGestionRessourcesDeleve> s =
        ServiceRequis<IServiceGestionRessourcesDeleve>(FBaseXiSco);
    TXiRelationGroupeEleveGEP* RG = FBaseXiSco->XiRelationGroupeEleveGEP();
    // The lock spans all the assignments and must be released on both ways out. The catch below
    // unlocks and rethrows, since exceptions that are not handled per group would otherwise leave
    // it held.
    ss->VerrouillerMajAnnulationsPourFairePlace();
    try {
      for (uint32_t g : L) {
        std::vector<uint32_t> LEleves;
        // Goes from the staging group to its staging pupils, then to the base pupils linked to
        // them. A staging pupil who was not transferred has no linked pupil and simply adds
        // nothing.
        for (uint32_t rel : RG->ListerParGroupeGEP(G->Article(g).NumeroGroupeGEP))
          for (uint32_t e :
               FBaseXiSco->XiEleve()->ListerParEleveGEP(RG->Article(rel).NumeroEleveGEP))
            LEleves.push_back(e);
        // A failure here concerns one group only: the loop goes on and the progress still
        // advances, so the count announced to DebuterEtape is reached.
        try {
          TypeCausesRefusAjoutEleveGroupe LCauses;
          if (!LEleves.empty())
            s->AffecterTableauDElevesAuGroupeEntreLesDates(LEleves, g, 0, DateInfinie, true, false,
                                                           false, false, LCauses,
                                                           OOT_ContinuerSiErreur);
        } catch (const std::exception&) {
        }
        AvancerProgression();
      }
    } catch (...) {
      ss->DeverrouillerMajAnnulationsPourFairePlace();
      throw;
    }
    ss->DeverrouillerMajAnnulationsPourFairePlace();
  } catch (const std::exception& e) {
    throw EErreurTraitementTransfertTableXiSco(Charger(RS_ImportSclErreurGroupes), MessageDe(e));
  }
}

// None for a synchronisation; otherwise the staging MEF no staging pupil
// and no staging division relation names.
std::vector<uint32_t> TTraitementImportStsSiecleBaseXiSco::ListerMEFsAIgnorer() {
  // A MEF is ignored only when three searches are empty: pupils of the current year, pupils of the
  // previous year, and divisions. The previous year counts because a pupil's former schooling also
  // refers to a MEF.
  std::vector<uint32_t> r;
  if (EstSynchronisation()) return r;
  TXiEleveGEP* EG = FBaseXiSco->XiEleveGEP();
  for (uint32_t m : *FBaseXiSco->XiMEFGEP())
    if (EG->ListerParMEFGEP(m).empty() && EG->ListerParMEFGEPAnneePrecedente(m).empty() &&
        FBaseXiSco->XiRelationDivisionMEFGEP()->ListerParMEF(m).empty())
      r.push_back(m);
  return r;
}

// Builds, in memory, the pupil the base would hold if the staging record were taken as it is. The
// result serves as search criteria, as the source of a merge and as the model for a creation, so
// nothing may be written to the base here.
void TTraitementImportStsSiecleBaseXiSco::PreparerEleve(uint32_t AEleveGEP, TypeEleve& AEleve,
                                                        TypeCoordonnees& ACoordonnees) {
  const TypeEleveGEP g = FBaseXiSco->XiEleveGEP()->Article(AEleveGEP);
  // Defaults are set before the staging values so that fields the national data does not carry
  // have a defined value when the record is used to create a pupil.
  FBaseXiSco->XiEleve()->ValeursParDefaut(AEleve);
  // Staging coordinates are optional. Without them the defaults are used, and the merge rules then
  // decide field by field whether a default may replace what the base knows.
  if (const TypeCoordonnees* c =
          FBaseXiSco->XiCoordonneesMemoire()->TrouverArticle(g.NumeroCoordonneesMemoire))
    ACoordonnees = *c;
  else
    FBaseXiSco->XiCoordonnees()->ValeursParDefaut(ACoordonnees);
  AEleve.Nom = g.Nom;
  AEleve.Prenom = g.Prenom;
  AEleve.Prenom2 = g.Prenom2;
  AEleve.Prenom3 = g.Prenom3;
  AEleve.NumeroNational = g.NumeroNational;
  AEleve.IdPrv = g.IdPrv;
  AEleve.IdentSconet = g.IdentSconet;
  AEleve.InfoNaissance = g.InfoNaissance;
  AEleve.DateModifSconet = g.DateModifSconet;
  AEleve.AdhesionTransport = g.AdhesionTransport;
  AEleve.NumeroProvenance = g.NumeroProvenance;
  AEleve.NumeroMotifDeSortie = g.NumeroMotifDeSortie;
  AEleve.DateEntreeEtablissement = g.DateEntreeEtablissement;
  AEleve.DateSortieEtablissement = g.DateSortieEtablissement;
  AEleve.NumeroDansEtablissement = g.NumeroDansEtablissement;
  // The link back to the staging record. The later steps find the base pupil through it, so it has
  // to be saved for an updated pupil as well as a created one.
  AEleve.NumeroEleveGEP = AEleveGEP;
  AEleve.NumeroDefautEtablissementBase = FNumeroEtablissementBase;
  // Staging and base number their MEF separately; the pair of codes is what they share. A staging
  // MEF that is not found gives 0, which the merge does not take, so the pupil keeps the MEF
  // already recorded.
  auto MEFDe = [&](uint32_t AMEFGEP) -> uint32_t {
    const TypeMEFGEP* m = FBaseXiSco->XiMEFGEP()->TrouverArticle(AMEFGEP);
    return m ? FBaseXiSco->XiMEF()->GetNumeroParCodes(m->Code, m->Code2) : 0;
  };
  const TypeInfoAnneeEnCoursGEP& a = g.InfoAnneeEnCours;
  AEleve.ScolariteActive.Redoublant = a.Redoublant;
  AEleve.ScolariteActive.NumeroRegimeEleve = a.NumeroRegimeEleve;
  AEleve.ScolariteActive.NumeroRegimeSortie = a.NumeroRegimeSortie;
  AEleve.ScolariteActive.NumeroStatutEleve = a.NumeroStatutEleve;
  AEleve.ScolariteActive.DateDebutScolarite = a.DateDebutScolarite;
  AEleve.ScolariteActive.DateFinScolarite = a.DateFinScolarite;
  AEleve.ScolariteActive.NumeroMEF = MEFDe(a.NumeroMEFGEP);
  AEleve.ScolaritePrecedente.NumeroMEF = MEFDe(g.InfoAnneePrecedente.NumeroMEFGEP);
  AEleve.ScolaritePrecedente.NomClasse = g.InfoAnneePrecedente.NomClasse;
  AEleve.ScolaritePrecedente.NumeroEtablissement = g.InfoAnneePrecedente.NumeroEtablissement;
  const TypeEtablissementBase* b =
      FBaseXiSco->XiEtablissementBase()->TrouverArticle(FNumeroEtablissementBase);
  // The previous establishment becomes the last one only if it is another one. A pupil whose
  // previous establishment is the one being imported keeps the default here; if the current
  // establishment cannot be found, the previous one is taken.
  if (g.InfoAnneePrecedente.NumeroEtablissement != 0 &&
      (!b || b->NumeroEtablissement != g.InfoAnneePrecedente.NumeroEtablissement))
    AEleve.NumeroDernierEtablissement = g.InfoAnneePrecedente.NumeroEtablissement;
  if (const TypeDivisionGEP* d = FBaseXiSco->XiDivisionGEP()->TrouverArticle(g.NumeroDivision))
    AEleve.NomDivisionGEP = d->Nom;
}

// Strict criteria first; tolerant ones only when updating or synchronising.
uint32_t TTraitementImportStsSiecleBaseXiSco::ChercherEleve(const TypeEleve& AEleve) {
  // The criteria are flags added together. The base value 3 is always asked for, and an identifier
  // joins in only when the pupil has it, so that an empty one is not searched. With a national
  // number alone the value is 3 + 128 = 131; with all three identifiers it is 3 + 128 + 512 + 256
  // = 899.
  TypeCriteresIdentificationEleve LCriteres = 3;
  if (!AEleve.NumeroNational.empty()) LCriteres |= 128;
  if (AEleve.IdentSconet != 0) LCriteres |= 512;
  if (!AEleve.NumeroDansEtablissement.empty()) LCriteres |= 256;
  TRequetesEleve* q = FBaseXiSco->RequetesEleve();
  if (const uint32_t e = q->ChercherEleveSelonCriteres(AEleve, LCriteres, true); e != 0) return e;
  // In a run that only creates, a pupil who fails the strict search is treated as new straight
  // away. The tolerant search is kept for runs that may touch an existing pupil.
  if (!FOptionsImportSCL->FMajEleveExistant && !EstSynchronisation()) return 0;
  return q->ChercherEleveSelonCriteres(AEleve, 72, false);
}

// Returns true when the pupil was synchronised, updated or created, and false when the options or
// the dates leave the pupil aside. False is not an error; errors are exceptions, which the caller
// turns into a rollback. ACree is true only after a creation.
bool TTraitementImportStsSiecleBaseXiSco::TransfererIdentiteEleve(uint32_t AEleveGEP, bool& ACree) {
  ACree = false;
  TypeEleve LNouveau;
  TypeCoordonnees LCoordonnees;
  PreparerEleve(AEleveGEP, LNouveau, LCoordonnees);
  const uint32_t e = ChercherEleve(LNouveau);
  IPtr<IServiceEleve> s = ServiceRequis<IServiceEleve>(FBaseXiSco);
  TXiEleve* X = FBaseXiSco->XiEleve();
  // A synchronisation writes four identifiers, each only if it differs, and leaves names,
  // schooling and coordinates alone. A pupil who is not found is passed over, never created.
  if (EstSynchronisation()) {
    if (e == 0) return false;
    const TypeEleve r = X->Article(e);
    if (LNouveau.IdPrv != r.IdPrv && LNouveau.IdPrv < 100000) s->ModifierIdPrv(e, LNouveau.IdPrv);
    if (LNouveau.NumeroDefautEtablissementBase != r.NumeroDefautEtablissementBase)
      s->ModifierNumeroDefautEtablissementBase(e, LNouveau.NumeroDefautEtablissementBase);
    if (LNouveau.IdentSconet != r.IdentSconet) s->ModifierIdentSconet(e, LNouveau.IdentSconet);
    if (LNouveau.NumeroEleveGEP != r.NumeroEleveGEP)
      s->ModifierEleveGEP(e, LNouveau.NumeroEleveGEP);
    return true;
  }
  TParametresAnnee* LAnnee = FBaseXiSco->ParametresAnnee();
  if (e != 0) {
    // The pupil exists but updates are not requested: nothing is written, and the false result
    // also keeps the class, grants, options and responsibles from being handled.
    if (!FOptionsImportSCL->FMajEleveExistant) return false;
    TypeEleve r = X->Article(e);
    TypeCoordonnees c;
    if (const TypeCoordonnees* x = FBaseXiSco->XiCoordonnees()->TrouverArticle(r.NumeroCoordonnees))
      c = *x;
    else
      FBaseXiSco->XiCoordonnees()->ValeursParDefaut(c);
    // Both comparisons must be made before the merge, which may overwrite the entry and exit dates
    // in r. They describe the dates the base held until now against the bounds of the school year.
    const bool LPremiere = LAnnee->GetPremiereDate().Valeur < r.DateEntreeEtablissement.Valeur;
    const bool LDerniere = LAnnee->GetDerniereDate().Valeur > r.DateSortieEtablissement.Valeur;
    // Only a real difference marks the pupil as modified, but the save below happens either way:
    // the merge also sets the staging link and the SCONET date, which its result does not mention.
    if (FusionnerEleve(LNouveau, LCoordonnees, r, c, FOptionsImportSCL->FSupprimerMailTelSiAbsent))
      Modifie(X, e);
    s->ModifierSurModeleAvecCoordonnees(e, r, c, false, true, LDerniere, true, LPremiere);
    return true;
  }
  if (!FOptionsImportSCL->FCreerNouveauxEleves) return false;
  const double LSortie = LNouveau.DateSortieEtablissement.Valeur;
  // A pupil who left on or before the first day of the year is not created. An exit date of 0
  // means none, so it must be tested first: 0 is below the first day and would otherwise exclude
  // those still present.
  if (LSortie != 0 && LSortie <= LAnnee->GetPremiereDate().Valeur) return false;
  uint32_t LCree = 0;
  s->CreerSurModeleAvecCoordonnees(LNouveau, LCoordonnees, LCree);
  Cree(X, LCree);
  ACree = true;
  return true;
}

// Puts the pupil in the class linked to the staging division. A pupil who has already left, or
// whose division leads to no class, keeps the present situation.
void TTraitementImportStsSiecleBaseXiSco::TransfererClasseEleve(uint32_t AEleve, uint32_t AEleveGEP,
                                                                bool ACree) {
  TDateTime LSortie;
  if (FBaseXiSco->XiEleve()->EstSortiAvant(AEleve, 0, LSortie)) return;
  const uint32_t c =
      ClasseDeDivisionGEP(FBaseXiSco->XiEleveGEP()->Article(AEleveGEP).NumeroDivision);
  if (c == 0) return;
  TParametresAnnee* LAnnee = FBaseXiSco->ParametresAnnee();
  // The class change must not reach back over work already marked. If the last assignment falls
  // within the year, before its final day, the new class starts the day after: an assignment on 15
  // October gives 16 October. Outside those bounds the date is used unchanged.
  TDateTime d = FBaseXiSco->XiNoteDEleve()->DateDernierDevoirDeLEleve(AEleve, DateInfinie);
  if (d.Valeur >= LAnnee->GetPremiereDate().Valeur && d.Valeur < LAnnee->GetDerniereDate().Valeur)
    d = TDateTime(d.Valeur + 1);
  TypeTableauNumeros LClasses;
  FBaseXiSco->RequetesEleve()->ClassesDEleve(AEleve, d, DateInfinie, LClasses);
  // Being in the target class at some point from that date on is enough to leave the assignments
  // alone, so repeating the import does not assign the class again.
  if (std::find(LClasses.begin(), LClasses.end(), c) != LClasses.end()) return;
  // A refused assignment does not undo the pupil's transfer: the pupil stays in the former class
  // and the import goes on.
  try {
    std::vector<TypeIntervalDateTime> LAjoutees;
    ServiceRequis<IServiceGestionRessourcesDeleve>(FBaseXiSco)
        ->AffecterLEleveALaClasseEntreLesDates(AEleve, c, d, DateInfinie, false, true, false,
                                               LAjoutees);
    // A created pupil is already reported by Cree, so only an existing one is reported as
    // modified. The grants and options steps follow the same rule.
    if (!ACree) Modifie(FBaseXiSco->XiEleve(), AEleve);
  } catch (const std::exception&) {
  }
}

// Reduces the grants to two lists, those to add and those to remove, and sends them in one
// operation.
void TTraitementImportStsSiecleBaseXiSco::TransfererBoursesEleve(uint32_t AEleve,
                                                                 uint32_t AEleveGEP, bool ACree) {
  std::vector<uint32_t> LNouvelles =
      FBaseXiSco->XiRelationBourseEleveGEP()->ListerBoursesDEleveGEP(AEleveGEP);
  // No grant in the staging data is read as no information, not as a withdrawal: the grants of the
  // base are kept.
  if (LNouvelles.empty()) return;
  std::vector<uint32_t> LActuelles =
      FBaseXiSco->XiRelationBourseEleve()->ListerBoursesDEleve(AEleve);
  // Sorting is required by set_difference, and removing duplicates makes the equality test compare
  // the sets. Staging {3, 5} against base {5, 8} then gives 3 to add and 8 to remove, while 5 is
  // not touched.
  for (auto* v : {&LNouvelles, &LActuelles}) {
    std::sort(v->begin(), v->end());
    v->erase(std::unique(v->begin(), v->end()), v->end());
  }
  if (LNouvelles == LActuelles) return;
  std::vector<uint32_t> LAjouter, LEnlever;
  std::set_difference(LNouvelles.begin(), LNouvelles.end(), LActuelles.begin(), LActuelles.end(),
                      std::back_inserter(LAjouter));
  std::set_difference(LActuelles.begin(), LActuelles.end(), LNouvelles.begin(), LNouvelles.end(),
                      std::back_inserter(LEnlever));
  ServiceRequis<IServiceEleve>(FBaseXiSco)->ModifierNumerosBourses(AEleve, LAjouter, LEnlever);
  if (!ACree) Modifie(FBaseXiSco->XiEleve(), AEleve);
}

// Replaces the pupil's current-year subjects when the staging list differs in content or order.
// ARelations holds the existing relations as TransfererEleves read them before handling the first
// pupil.
void TTraitementImportStsSiecleBaseXiSco::TransfererOptionsEleve(
    uint32_t AEleve, uint32_t AEleveGEP, bool ACree,
    const std::map<uint32_t, std::vector<uint32_t>>& ARelations) {
  TXiRelationMatiereEleveGEP* RG = FBaseXiSco->XiRelationMatiereEleveGEP();
  std::vector<TypeRelationMatiereEleveGEP> LOptions;
  for (uint32_t rel : RG->ListerParEleveGEP(AEleveGEP)) {
    const TypeRelationMatiereEleveGEP r = RG->Article(rel);
    // A staging subject without a matching subject in the base cannot be recorded and is dropped.
    // If none remains, the existing options are kept instead of being erased.
    if (MatiereDeMatiereGEP(r.NumeroMatiereGEP) != 0) LOptions.push_back(r);
  }
  if (LOptions.empty()) return;
  // The order is part of the comparison below, so both sides must be in rank order. The stable
  // sort keeps options of equal rank in the order they were read.
  std::stable_sort(LOptions.begin(), LOptions.end(),
                   [](const auto& a, const auto& b) { return a.Rang < b.Rang; });
  std::vector<uint32_t> LNouvelles, LActuelles, LRelations;
  for (const TypeRelationMatiereEleveGEP& r : LOptions)
    LNouvelles.push_back(MatiereDeMatiereGEP(r.NumeroMatiereGEP));
  // A pupil created in this run is not in the map, since it was read earlier; the empty list then
  // means there is nothing to delete.
  if (auto i = ARelations.find(AEleve); i != ARelations.end()) LRelations = i->second;
  for (uint32_t rel : LRelations)
    LActuelles.push_back(FBaseXiSco->XiRelationMatiereEleve()->Article(rel).NumeroMatiere);
  // Position counts: subjects 4, 7 against 7, 4 are different, and the whole list is then rebuilt
  // instead of being patched.
  if (LNouvelles == LActuelles) return;
  IPtr<IServiceRelationMatiereEleve> s = ServiceRequis<IServiceRelationMatiereEleve>(FBaseXiSco);
  if (!LRelations.empty()) s->SupprimerTableau(LRelations, OOT_AnnulerSiErreur);
  // LNouvelles was filled from LOptions after the sort, so the same index gives the subject and
  // its rank and election mode. Sorting or filtering one of them later would break that pairing.
  for (size_t i = 0; i < LOptions.size(); ++i) {
    uint32_t LCree = 0;
    s->AjouterMatiereALEleve(LNouvelles[i], AEleve, LOptions[i].Rang, IA_EnCours,
                             LOptions[i].ModaliteDElection, LCree);
  }
  if (!ACree) Modifie(FBaseXiSco->XiEleve(), AEleve);
}

// Handles the establishment's staging pupils one after the other. ATransferes and AElevesEnErreur
// receive staging numbers, as does ACrees; the responsibles step depends on that when it looks the
// pupils up again.
void TTraitementImportStsSiecleBaseXiSco::TransfererEleves(std::vector<uint32_t>& ATransferes,
                                                           TypeEnsembleCardinal& ACrees,
                                                           TypeEnsembleCardinal& AElevesEnErreur) {
  try {
    const TCardinalDynArray L =
        FBaseXiSco->XiEleveGEP()->ListerParEtablissementBase(FNumeroEtablissementBase);
    DebuterEtape(RS_ImportSclEtapeEleves, static_cast<uint32_t>(L.size()));
    // Each pupil's current-year subject relations in order, read once.
    std::map<uint32_t, std::vector<uint32_t>> LRelations;
    {
      // The relation table is walked once and grouped by pupil, which avoids a full walk for every
      // staging pupil. Ordre is kept beside the relation number only for the sort.
      TXiRelationMatiereEleve* RM = FBaseXiSco->XiRelationMatiereEleve();
      std::map<uint32_t, std::vector<std::pair<uint32_t, uint32_t>>> LParEleve;
      for (uint32_t rel : *RM) {
        const TypeRelationMatiereEleve& r = RM->Article(rel);
        if (r.GenreAnnee == IA_EnCours) LParEleve[r.NumeroEleve].emplace_back(r.Ordre, rel);
      }
      for (auto& [e, l] : LParEleve) {
        std::stable_sort(l.begin(), l.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& x : l) LRelations[e].push_back(x.second);
      }
    }
    for (uint32_t g : L) {
      // The pupil's own transaction: a failure leaves it as it was.
      TPorteeTransaction LPortee(FBaseXiSco, 0, TypeRepliTransaction::Tables);
      bool LFait = false, LCree = false;
      try {
        LFait = TransfererIdentiteEleve(g, LCree);
        // The transaction is also validated when the pupil was left aside with a false result.
        // Only an exception leads to the rollback and to the list of pupils in error.
        LPortee.Valider();
      } catch (const std::exception&) {
        LPortee.Annuler();
        LFait = false;
        AElevesEnErreur.Add(g);
      }
      if (LFait) {
        ATransferes.push_back(g);
        if (LCree) ACrees.Add(g);
        TypeEleve LEleve;
        // The base number is found again through the staging link, because the identity step does
        // not return it.
        const uint32_t e = FBaseXiSco->XiEleve()->TrouverParEleveGEP(g, LEleve);
        // These three steps come after the validation and outside the try above. Class failures
        // are absorbed where they occur; an exception from the grants or the options reaches the
        // outer catch and stops the whole pupil step.
        if (e != 0 && !EstSynchronisation() && (LCree || FOptionsImportSCL->FMajEleveExistant)) {
          TransfererClasseEleve(e, g, LCree);
          TransfererBoursesEleve(e, g, LCree);
          TransfererOptionsEleve(e, g, LCree, LRelations);
        }
      }
      AvancerProgression();
    }
  } catch (const std::exception& e) {
    throw EErreurTraitementTransfertTableXiSco(Charger(RS_ImportSclErreurEleves), MessageDe(e));
  }
}

namespace {
// The value given to a responsible whose IdPrv passes to someone else. It is above the 100000
// limit, so a merge never takes it as an identifier, and several responsibles may carry it.
constexpr uint32_t KIdPrvAucun = 0xFFFFFFFF;
}  // namespace

// Applies a staging responsible to an existing one through the service, field by field, and
// returns whether something was written. The caller does the reporting.
bool TTraitementImportStsSiecleBaseXiSco::MettreAJourResponsable(
    uint32_t ANumeroResponsable, const TypeResponsable& AResponsable,
    const TypeCoordonnees& ACoordonnees) {
  namespace f = traitement_import_scl;
  // A responsible reached by several staging records is updated by the first one only. Later ones
  // return false here, which prevents two records from overwriting each other within one run.
  if (FResponsablesTraites.Contains(ANumeroResponsable)) return false;
  TXiResponsable* X = FBaseXiSco->XiResponsable();
  // Both states are read before the first write so that all the tables are compared with the same
  // starting point.
  const TypeResponsable r = X->Article(ANumeroResponsable);
  const TypeCoordonnees c = X->GetCoordonnees(ANumeroResponsable);
  IPtr<IServiceResponsable> s = ServiceRequis<IServiceResponsable>(FBaseXiSco);
  const bool LEffacement = FOptionsImportSCL->FSupprimerMailTelSiAbsent;
  const bool LAdresse = f::AdresseRenseignee(ACoordonnees);
  bool LChange = false;
  auto Appliquer = [&](const auto& ARegles) {
    LChange |= f::AppliquerReglesResponsable(ARegles, &*s, ANumeroResponsable, AResponsable,
                                             ACoordonnees, r, c, LEffacement, LAdresse);
  };
  Appliquer(f::KReglesNumerosResponsable);
  // The number is taken from its present holder before it is given to this responsible, so two
  // responsibles never share it in between. If 412 belongs to another one, that one first receives
  // KIdPrvAucun, then 412 is written here.
  if (AResponsable.IdPrv != r.IdPrv && AResponsable.IdPrv < 100000) {
    if (const uint32_t a = X->TrouverParIdPrv(AResponsable.IdPrv);
        a != 0 && a != ANumeroResponsable)
      s->ModifierIdPrv(a, KIdPrvAucun);
    s->ModifierIdPrv(ANumeroResponsable, AResponsable.IdPrv);
    LChange = true;
  }
  Appliquer(f::KReglesTextesResponsable);
  Appliquer(f::KReglesDrapeauxResponsable);
  return LChange;
}

// Tries from the surest match to the loosest: same name, civility and address; same name and
// address under another civility; then the name alone, confirmed by something else. A name match
// that nothing confirms gives 0.
uint32_t TTraitementImportStsSiecleBaseXiSco::ChercherResponsable(
    const TypeResponsable& AResponsable, const TypeCoordonnees& ACoordonnees,
    uint32_t AResponsableGEP, uint32_t AIndice, const std::vector<uint32_t>& AAutres) {
  TXiResponsable* X = FBaseXiSco->XiResponsable();
  const UString& n = AResponsable.Nom;
  const UString& p = AResponsable.Prenoms;
  if (const uint32_t r =
          X->TrouverParIdentite(n, p, false, AResponsable.NumeroCivilite, ACoordonnees.Adresse1))
    return r;
  // The civility may have been corrected since the last import, so the others are tried while the
  // name and address still have to agree.
  for (uint32_t c : *FBaseXiSco->XiCivilite())
    if (const uint32_t r = X->TrouverParIdentite(n, p, false, c, ACoordonnees.Adresse1)) return r;
  const std::vector<uint32_t> S = X->ListerParNomEtPrenoms(n, p, false);
  if (S.empty()) return 0;
  // AIndice is the responsible who held the same legal rank for this pupil. During a rebuild the
  // pupil's relations are already deleted when the search runs, so this parameter and AAutres are
  // the only trace of them.
  if (AIndice != 0 && std::find(S.begin(), S.end(), AIndice) != S.end()) return AIndice;
  // The pupils of the staging responsible.
  std::vector<uint32_t> LEleves;
  for (uint32_t g : FBaseXiSco->XiRelationEleveGEPResponsableGEP()->ListerElevesGEPDeResponsableGEP(
           AResponsableGEP))
    for (uint32_t e : FBaseXiSco->XiEleve()->ListerParEleveGEP(g)) LEleves.push_back(e);
  TXiRelationEleveResponsable* RR = FBaseXiSco->XiRelationEleveResponsable();
  // A namesake is accepted when already related to a pupil of this staging responsible, typically
  // a brother or sister whose relations have not been removed.
  for (uint32_t r : S)
    for (uint32_t e : LEleves)
      if (RR->TrouverRelation(e, r) != 0) return r;
  // Without a former holder of the rank, the pupil's former responsibles of no legal rank are
  // considered. The name must still match, as only members of S are returned.
  if (AIndice == 0)
    for (uint32_t r : AAutres)
      if (std::find(S.begin(), S.end(), r) != S.end()) return r;
  return 0;
}

// Returns the base responsible for a staging one, found or created, or 0 when a synchronisation
// finds nobody. A found responsible is returned even if updates are off, because the pupil's
// relation still needs that number.
uint32_t TTraitementImportStsSiecleBaseXiSco::TransfererResponsable(
    uint32_t AResponsableGEP, uint32_t AIndice, const std::vector<uint32_t>& AAutres) {
  const TypeResponsableGEP g = FBaseXiSco->XiResponsableGEP()->Article(AResponsableGEP);
  TXiResponsable* X = FBaseXiSco->XiResponsable();
  TypeResponsable r;
  TypeCoordonnees c;
  // Fields the staging record does not supply, such as the numbers of children, keep these
  // defaults and are passed on as such at creation.
  X->ValeursParDefaut(r);
  FBaseXiSco->XiCoordonnees()->ValeursParDefaut(c);
  r.Nom = g.Nom;
  r.Prenoms = g.Prenoms;
  r.IdPrv = g.IdPrv;
  r.IdentSconet = g.IdentSconet;
  r.NumeroCivilite = g.NumeroCivilite;
  r.NumeroProfession = g.NumeroProfession;
  r.NumeroSituation = g.NumeroSituation;
  c.Adresse1 = g.Adresse1;
  c.Adresse2 = g.Adresse2;
  c.Adresse3 = g.Adresse3;
  c.Adresse4 = g.Adresse4;
  c.CodePostal = g.CodePostal;
  c.NumeroVille = g.NumeroVille;
  c.NumeroPays = g.NumeroPays;
  c.Email = g.Email;
  c.SMSAutorise = g.AvecSMS;
  c.AdressePrivee = g.AdressePrivee;
  // The three phone numbers are converted before the comparison with the base. Comparing the raw
  // text would report a change for a mere difference in writing.
  c.TelephoneFixe = TUtilitaireTelephone::StrTelephoneToNumeroTelephone(g.Telephone);
  c.TelephonePortable.Numero =
      TUtilitaireTelephone::StrTelephoneToNumeroTelephone(g.TelephonePortable);
  c.AutreTelephone = TUtilitaireTelephone::StrTelephoneToNumeroTelephone(g.AutreTelephone);
  c.EmailAutorise = true;
  const uint32_t LTrouve = ChercherResponsable(r, c, AResponsableGEP, AIndice, AAutres);
  IPtr<IServiceResponsable> s = ServiceRequis<IServiceResponsable>(FBaseXiSco);
  if (EstSynchronisation()) {
    // Only IdPrv is refreshed by a synchronisation; names, addresses and phones are left as the
    // base has them.
    if (LTrouve != 0 && X->Article(LTrouve).IdPrv != g.IdPrv) s->ModifierIdPrv(LTrouve, g.IdPrv);
    return LTrouve;
  }
  if (LTrouve != 0) {
    if (FOptionsImportSCL->FMajEleveExistant && MettreAJourResponsable(LTrouve, r, c))
      Modifie(X, LTrouve);
    return LTrouve;
  }
  // Before creation the number is freed from its present holder. The search is skipped for
  // KIdPrvAucun, which identifies nobody.
  if (g.IdPrv != KIdPrvAucun)
    if (const uint32_t a = X->TrouverParIdPrv(g.IdPrv); a != 0) s->ModifierIdPrv(a, KIdPrvAucun);
  uint32_t LCree = 0;
  s->CreerAvecInfosCompletAuthDefaut(
      r.Nom, r.Prenoms, r.NumeroSituation, r.NumeroCivilite, r.NumeroProfession, r.IdPrv,
      r.EstDelegue, r.DestinataireInfosGenerales, r.NbEnfantsACharge, r.NbEnfantsSecondDegre,
      r.NbEnfantsEtablissement, r.IdentSconet, c, LCree);
  Cree(X, LCree);
  return LCree;
}

// AChoix says which legal responsibles changed: 1 for the first, 2 for the second, 3 for both.
void TTraitementImportStsSiecleBaseXiSco::MettreAJourRencontres(uint32_t AEleve, uint32_t AChoix) {
  // A pupil may have several meetings in one session, so the session numbers are reduced to
  // distinct ones and each session is updated once. A session that fails does not stop the next.
  std::vector<uint32_t> LSessions;
  TXiRencontre* R = FBaseXiSco->XiRencontre();
  for (uint32_t k : R->ListerParEleve(AEleve)) {
    const uint32_t n = R->Article(k).NumeroSessionRencontre;
    if (std::find(LSessions.begin(), LSessions.end(), n) == LSessions.end()) LSessions.push_back(n);
  }
  if (LSessions.empty()) return;
  IPtr<IServiceRencontreDirect> s = ServiceRequis<IServiceRencontreDirect>(FBaseXiSco);
  for (uint32_t n : LSessions) {
    try {
      s->MAJDElevePourSession(AEleve, n, AChoix);
    } catch (const std::exception&) {
    }
  }
}

namespace {

// A relation of the pupil before the rebuild.
struct TAncienneRelation {
  // A copy, because the row itself is deleted before the new relations are written.
  TypeRelationEleveResponsable Relation;
  // Tells whether CAS holds an account that was really found; when false, CAS must not be written
  // back.
  bool AvecCAS = false;
  TypeAuthentifiant CAS;
  // Set when the staging data brings the same responsible again. Those still false after the
  // rebuild have lost their relation, which counts as a change for the pupil.
  bool Reprise = false;
};

}  // namespace

// Rebuilds the relations of each transferred pupil in three moves: the old ones are remembered and
// deleted, the new ones are created from the staging relations with the old settings carried over,
// and the two are compared to decide what to report.
void TTraitementImportStsSiecleBaseXiSco::TransfererResponsables(
    const std::vector<uint32_t>& AElevesGEP, const TypeEnsembleCardinal& ACrees) {
  try {
    DebuterEtape(RS_ImportSclEtapeResponsables, static_cast<uint32_t>(AElevesGEP.size()));
    TXiRelationEleveGEPResponsableGEP* RG = FBaseXiSco->XiRelationEleveGEPResponsableGEP();
    TXiRelationEleveResponsable* RR = FBaseXiSco->XiRelationEleveResponsable();
    TXiResponsable* XR = FBaseXiSco->XiResponsable();
    IPtr<IServiceRelationEleveResponsable> sr =
        ServiceRequis<IServiceRelationEleveResponsable>(FBaseXiSco);
    IPtr<IServiceResponsable> s = ServiceRequis<IServiceResponsable>(FBaseXiSco);
    for (uint32_t g : AElevesGEP) {
      TypeEleve LEleve;
      const uint32_t e = FBaseXiSco->XiEleve()->TrouverParEleveGEP(g, LEleve);
      if (e == 0) {
        AvancerProgression();
        continue;
      }
      TCardinalDynArray LRelationsGEP = RG->ListerParEleveGEP(g);
      // Relations are handled in increasing number. The order has effects: the first to claim a
      // legal rank keeps it, and the rights of a second responsible depend on who has been
      // recorded before.
      std::sort(LRelationsGEP.begin(), LRelationsGEP.end());
      // A synchronisation only refreshes identifiers: it keeps the relations.
      const bool LReconstruire = !LRelationsGEP.empty() && !EstSynchronisation() &&
                                 (FOptionsImportSCL->FMajEleveExistant || ACrees.Contains(g));
      std::map<uint32_t, TAncienneRelation> LAnciennes;
      uint32_t LPremier = 0, LSecond = 0;
      std::vector<uint32_t> LAutres;
      if (LReconstruire) {
        for (uint32_t rel : RR->ListerParEleve(e)) {
          TAncienneRelation a;
          a.Relation = RR->Article(rel);
          const uint32_t LResp = a.Relation.NumeroResponsable;
          // The account is saved while the responsible is still linked to the pupil, and is
          // written back if the same responsible returns.
          if (const TypeResponsable* x = XR->TrouverArticle(LResp))
            if (const TypeAuthentifiant* ca =
                    FBaseXiSco->XiAuthentifiant()->TrouverArticle(x->NumeroAuthentifiantCAS)) {
              a.AvecCAS = true;
              a.CAS = *ca;
            }
          // The former holders of ranks 1 and 2 are set apart from the rest, to be offered to the
          // search when a staging relation of the same rank comes up.
          if (a.Relation.ResponsableLegal == 1)
            LPremier = LResp;
          else if (a.Relation.ResponsableLegal == 2)
            LSecond = LResp;
          else
            LAutres.push_back(LResp);
          // Remembering must come before the deletion; afterwards this map is the only source for
          // the settings of the old relation.
          LAnciennes[LResp] = a;
          sr->Supprimer(rel);
        }
      }
      bool LChange = false, LChangePremier = false, LChangeSecond = false;
      for (uint32_t rel : LRelationsGEP) {
        const TypeRelationEleveGEPResponsableGEP n = RG->Article(rel);
        const uint32_t LRang = n.ResponsableLegal;
        uint32_t LResp = 0;
        // Brothers and sisters often share a staging responsible. The first occurrence searches or
        // creates, and the following ones reuse the number, which avoids a second creation and a
        // second update.
        if (auto i = FResponsablesDeGEP.find(n.NumeroResponsableGEP);
            i != FResponsablesDeGEP.end()) {
          LResp = i->second;
        } else {
          const uint32_t LIndice = LRang == 1 ? LPremier : LRang == 2 ? LSecond : 0;
          LResp = TransfererResponsable(n.NumeroResponsableGEP, LIndice,
                                        LRang == 0 ? LAutres : std::vector<uint32_t>{});
          if (LResp != 0) {
            FResponsablesDeGEP[n.NumeroResponsableGEP] = LResp;
            // Marked only after the transfer: done before, it would make MettreAJourResponsable
            // refuse the very update being requested.
            FResponsablesTraites.Add(LResp);
          }
        }
        // Identifiers are refreshed by now; without a rebuild the relations stay as they are, and
        // without a responsible there is nothing to relate.
        if (!LReconstruire || LResp == 0) continue;
        TypeRelationEleveResponsable r;
        RR->ValeursParDefaut(r);
        r.NumeroEleve = e;
        r.NumeroResponsable = LResp;
        r.NumeroLienParente = n.NumeroLienParente;
        r.ResponsableLegal = LRang;
        bool LRelationChangee = false;
        // For a returning responsible the mailing and access settings chosen in the base are kept,
        // since the national data does not supply them. A missing kinship also falls back on the
        // old one. Only a different kinship or legal rank counts as a change.
        if (auto i = LAnciennes.find(LResp); i != LAnciennes.end()) {
          TAncienneRelation& a = i->second;
          a.Reprise = true;
          r.DestinataireBulletin = a.Relation.DestinataireBulletin;
          r.DestinataireInfosEleve = a.Relation.DestinataireInfosEleve;
          r.DestinataireInfosProfesseur = a.Relation.DestinataireInfosProfesseur;
          r.DestinataireInfosRencontre = a.Relation.DestinataireInfosRencontre;
          r.AccesEspaceParents = a.Relation.AccesEspaceParents;
          if (n.NumeroLienParente == 0) r.NumeroLienParente = a.Relation.NumeroLienParente;
          if (a.AvecCAS) s->ModifierAuthentifiantCAS(LResp, a.CAS, true);
          LRelationChangee = r.NumeroLienParente != a.Relation.NumeroLienParente ||
                             r.ResponsableLegal != a.Relation.ResponsableLegal;
        } else {
          LRelationChangee = true;
          // A new responsible of rank 1 receives the mailings and access. One of rank 2 does so
          // only if the pupil has no main responsible yet or if their addresses differ, which
          // avoids sending the same papers twice to one home. Other ranks keep the defaults.
          const uint32_t LPremierActuel = RR->GetResponsablePrincipal(e);
          if (LRang == 1 || (LRang == 2 && (LPremierActuel == 0 ||
                                            XR->AdresseDifferente(LPremierActuel, LResp)))) {
            r.DestinataireBulletin = true;
            r.DestinataireInfosEleve = true;
            r.DestinataireInfosRencontre = true;
            r.AccesEspaceParents = true;
          }
        }
        if (LRelationChangee) {
          LChange = true;
          LChangePremier |= LRang == 1;
          LChangeSecond |= LRang == 2;
        }
        // Two staging responsibles may lead to the same person in the base; the pupil gets a
        // single relation with that person.
        if (RR->TrouverRelation(e, LResp) != 0) continue;
        // Ranks 1 and 2 have one holder per pupil. A second claimant is not recorded, while
        // several responsibles may have rank 0.
        if ((LRang == 1 || LRang == 2) && RR->TrouverParRangLegal(e, LRang) != 0) continue;
        uint32_t LCree = 0;
        sr->CreerSurModele(r, LCree);
      }
      // An old responsible who did not return changes the pupil too, and if that one held rank 1
      // or 2 the meetings must follow.
      for (const auto& [LResp, a] : LAnciennes) {
        if (a.Reprise) continue;
        LChange = true;
        LChangePremier |= a.Relation.ResponsableLegal == 1;
        LChangeSecond |= a.Relation.ResponsableLegal == 2;
      }
      if (LChange) {
        Modifie(FBaseXiSco->XiEleve(), e);
        // A lost second responsible gives 2, a change of both gives 3. Changes limited to other
        // ranks give 0 and leave the meetings alone.
        const uint32_t LChoix = (LChangePremier ? 1u : 0u) | (LChangeSecond ? 2u : 0u);
        if (LChoix != 0) MettreAJourRencontres(e, LChoix);
      }
      AvancerProgression();
    }
    // A change in a responsible's own data also concerns the pupils attached, so they are reported
    // as modified even when their relations did not move. This waits until the relations have been
    // rebuilt, so that the current pupils are the ones found.
    if (FInfosImport)
      for (uint32_t LResp : FInfosImport->ArticlesModifies(XR))
        for (uint32_t e : RR->ListerElevesDeResponsable(LResp)) Modifie(FBaseXiSco->XiEleve(), e);
    // The clean-up must stay after the loop. While a pupil is being rebuilt the old relations are
    // deleted, and a responsible about to be linked again would look as if no pupil were left.
    s->SupprimerNonDeleguesSansEleve(OOT_ContinuerSiErreur);
  } catch (const std::exception& e) {
    throw EErreurTraitementTransfertTableXiSco(Charger(RS_ImportSclErreurEleves), MessageDe(e));
  }
}

}  // namespace tessaron
