// The stored forms of the breaks and of the timetable association tables:
// since-versions, initial records through the services, kinds of resources
// beyond the last one, the repairs of course fathers and subject-MEF mothers
// on reading, the older class-part links and the staff converter.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "database/IdentsEcriture.h"
#include "essais/DossierEssai.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/forecast/FormesScoPrevisionnel.h"
#include "school/forms/people/FormesScoRelationsProfesseurs.h"
#include "school/forms/structure/FormesScoRelationsClassesGroupes.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/timetable/FormesScoRelations.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/structure/ServiceSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/interfaces/timetable/ServiceSco_Recreation.h"
#include "school/interfaces/timetable/ServiceSco_RelationAssouplissementMatiereRessource.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_MEF.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_Ponderation.h"
#include "school/model/structure/TableSco_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_Salle.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_Recreation.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {
namespace formes_relations {
using namespace essai;

// The services that the initial-record creators and the converter call, as
// the tests install them in a school base: each call is noted, creations
// make the record in its table, the staff assignment only notes its
// arguments.
struct TAffectationEssai {
  // The numbers are copied out of the span the caller passes, so the note can still be compared
  // once the call has returned and the caller's storage is gone.
  std::vector<uint32_t> Ressources;
  TypeGenreRessource Genre;
  uint32_t Personnel;
  // The defaulted equality compares the three members, the vector element by element and in order.
  // Two assignments of the same classes in another order are therefore unequal, which is why the
  // converter test sorts the list it expects.
  bool operator==(const TAffectationEssai&) const = default;
};

// One object answers for four interfaces, so calls made to the different services fall into a
// single ordered log. Three interfaces come through TNonApplicable_ bases, of which just the
// methods needed here are overridden; the relaxation interface is inherited directly, so each pure
// virtual it declares must be defined in this class for it to be instantiated.
class TServicesRelationsEssai
    : public TObjetInterfacable,
      public TNonApplicable_IServiceRecreation,
      public TNonApplicable_IServiceRelationAlternancePeriodeCalendrierCalendrier,
      public virtual IServiceRelationAssouplissementMatiereRessource,
      public TNonApplicable_IServiceRelationPersonnelRessource {
 public:
  TS_CLASSE(TServicesRelationsEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRecreation, IServiceRelationAlternancePeriodeCalendrierCalendrier,
                IServiceRelationAssouplissementMatiereRessource, IServiceRelationPersonnelRessource)
  explicit TServicesRelationsEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  using TNonApplicable_IServiceRelationPersonnelRessource::Creer;

  // The defaults are laid first and the four arguments over them, so a field that the caller does
  // not give keeps the table's default. The number of the new record goes back through
  // ANumeroCree.
  void Creer(const UString& ALibelle, uint32_t APlace, bool AActive,
             const TypeOrigineCreationRecre& AOrigine, uint32_t& ANumeroCree) override {
    // The call is noted before the record is made, so an attempt stays visible in the log even
    // when the creation fails. Only the place is noted; the tests read the label and the active
    // flag from the record itself.
    Appels.push_back("Recreation.Creer " + std::to_string(APlace));
    TypeRecreation r;
    B->XiRecreation()->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    r.Place = APlace;
    r.Active = AActive;
    r.OrigineCreation = AOrigine;
    ANumeroCree = B->XiRecreation()->CreerArticle(r);
  }
  void Creer(const TypeOrigineCreationRAPCC& AOrigine, uint32_t AAlternance, uint32_t APeriode,
             uint32_t ACalendrier, uint32_t& ANumero) override {
    Appels.push_back("RAPCC.Creer");
    TypeRelationAlternancePeriodeCalendrierCalendrier r;
    r.OrigineCreation = AOrigine;
    r.NumeroAlternance = AAlternance;
    r.NumeroPeriodeCalendrier = APeriode;
    r.NumeroCalendrier = ACalendrier;
    // DoCreer is the raw insertion, without the checks of references, so the three numbers
    // received need not name existing records.
    ANumero = B->XiRelationAlternancePeriodeCalendrierCalendrier()->DoCreer(&r);
  }
  // Nothing is created: the note with the calendar number is all the tests look at. This call is
  // made again on a second pass over the initial records, unlike the creations, so it appears
  // twice in the expected log.
  void CreerAnnuellesCalendrier(uint32_t ACalendrier) override {
    Appels.push_back("RAPCC.CreerAnnuellesCalendrier " + std::to_string(ACalendrier));
  }
  // The null result stands for no result object. The note matters more than the return: a deletion
  // that no test expects adds an entry and breaks the comparison of the whole log.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    Appels.push_back("RAPCC.SupprimerTableau");
    return nullptr;
  }
  using TNonApplicable_IServiceRelationAlternancePeriodeCalendrierCalendrier::CreerSurModele;
  // The model is kept aside so that a test can check each field the creator filled in. A second,
  // local copy is needed because DoCreer takes a pointer to a modifiable record while AModele is
  // const.
  void CreerSurModele(const TypeRelationAssouplissementMatiereRessource& AModele,
                      uint32_t& ANumero) override {
    Appels.push_back("Assouplissement.CreerSurModele");
    Modele = AModele;
    TypeRelationAssouplissementMatiereRessource r = AModele;
    ANumero = B->XiRelationAssouplissementMatiereRessource()->DoCreer(&r);
  }
  // This variant makes no record and reports number 0. The empty relaxation has to come through
  // CreerSurModele, so a creator that took this path would show in the log and leave the table
  // empty.
  void Creer(const TypeDiagnostic&, uint32_t, const TypeGenreRessource&, uint32_t,
             uint32_t& ANumeroCree) override {
    Appels.push_back("Assouplissement.Creer");
    ANumeroCree = 0;
  }
  void Supprimer(uint32_t) override { Appels.push_back("Assouplissement.Supprimer"); }
  // Assignments go to their own list, not to Appels, because the converter test compares their
  // arguments and not just the fact of the call. No relation is inserted, so the staff table
  // cannot be used to check the outcome.
  IPtr<IResultat> AffecterLesResourcesAuPersonnel(std::span<const uint32_t> ARessources,
                                                  const TypeGenreRessource& AGenre,
                                                  uint32_t APersonnel,
                                                  const TypeOptionOperationTableau&) override {
    Affectations.push_back({{ARessources.begin(), ARessources.end()}, AGenre, APersonnel});
    return nullptr;
  }

  // Not owned: the base must outlive the services that write into its tables.
  TBaseXiSco* B;
  // The entries stand in the order of the calls, whichever interface received them. Tests compare
  // the complete vector, so a missing, additional or displaced call makes them fail.
  std::vector<std::string> Appels;
  std::vector<TAffectationEssai> Affectations;
  TypeRelationAssouplissementMatiereRessource Modele;
};

// The least a proxy needs in order to hold a service object. Invoquer does nothing, so whatever
// the tests find noted by the service reached it by a direct call on the object, never through
// serialised parameters.
class TProxyRelationsEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyRelationsEssai, TProxyServiceInvocable)
  explicit TProxyRelationsEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The services above installed in a school base for the scope.
class TServicesRelationsInstalles {
 public:
  // One proxy is made for each of the four interface identifiers, and all of them hold the same
  // service object. Installing replaces the list of proxies of the base for as long as this object
  // lives.
  explicit TServicesRelationsInstalles(TBaseXiSco* ABase) : FBase(ABase) {
    Services = Nouveau<TServicesRelationsEssai>(ABase);
    for (const TGUID& g :
         {IServiceRecreation::IID, IServiceRelationAlternancePeriodeCalendrierCalendrier::IID,
          IServiceRelationAssouplissementMatiereRessource::IID,
          IServiceRelationPersonnelRessource::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyRelationsEssai>(g);
      // The same IInterface pointer, taken by way of IServiceRecreation, is given to each proxy
      // whatever its identifier. The other three interfaces must therefore be reachable from that
      // one pointer.
      p->SetService(IPtr<IInterface>(static_cast<IServiceRecreation*>(Services.get())));
      Proxies.AjouterProxy(p);
    }
    // The base receives the address of the member Proxies, not a copy. This object must thus stay
    // where it is, and it must be declared after the base so that it is destroyed before it.
    TSetupBaseXi::SetListeProxies(FBase, &Proxies);
  }
  // The body of a destructor runs before the members are destroyed, so the base lets go of the
  // list while it still exists. Without this reset the base would keep a pointer to a dead list.
  ~TServicesRelationsInstalles() { TSetupBaseXi::SetListeProxies(FBase, nullptr); }
  // A copy would have its own list that the base does not know, and its destructor would take the
  // list of the original away from the base. Hence neither copy nor assignment.
  TServicesRelationsInstalles(const TServicesRelationsInstalles&) = delete;
  TServicesRelationsInstalles& operator=(const TServicesRelationsInstalles&) = delete;

  // Public so that the tests can read the notes after the calls.
  IPtr<TServicesRelationsEssai> Services;
  TListeProxiesServicesInvocables Proxies;

 private:
  // Kept only for the reset in the destructor, and not owned.
  TBaseXiSco* FBase;
};

// An empty fragment is found in every text, so a call must pass the words it really looks for.
bool Contient(const std::string& ATexte, const std::string& AMorceau) {
  return ATexte.find(AMorceau) != std::string::npos;
}

// Inserts a record with the next Ident of its table, without the checks of
// its references (the tests hold only the tables they need).
template <class X, class T>
uint32_t Inserer(X* ATable, T& ARecord) {
  // Records are designated by Ident in files and by number in memory, and the two must not be
  // mixed. The counter is moved on with each insertion so that the next record gets another Ident:
  // three insertions starting from a last Ident of 0 receive 1, 2 and 3. The returned value is the
  // number, not the Ident.
  ARecord.Ident = ATable->DernierIdent() + 1;
  ATable->SetDernierIdent(ARecord.Ident);
  return ATable->DoCreer(&ARecord);
}

// A persistence delegate that counts the checked changes of a table and
// makes them raw: a read must not go through it.
class TPersistanceComptee : public TObjetInterfacable, public virtual IPersistanceXi {
 public:
  TS_CLASSE(TPersistanceComptee, TObjetInterfacable)
  TS_INTERFACES(IPersistanceXi)
  explicit TPersistanceComptee(TXiClientServeur_* ATable)
      : TObjetInterfacable(true), FTable(ATable), FAvant(ATable->GetPersistance()) {
    // The previous delegate is read in the initialiser list, before this line replaces it; the
    // other way round, FAvant would be this object itself. The table gets a plain pointer, so the
    // caller must keep the object alive while it is installed.
    FTable->SetPersistance(this);
  }
  ~TPersistanceComptee() override = default;
  // To be called before the object goes away: the destructor does not put the former delegate
  // back. Once called, further changes to the table are no longer counted.
  void Retirer() { FTable->SetPersistance(FAvant); }
  // Counts first, then uses the raw DoCreer. The table's checked call is what leads to a delegate,
  // so calling it from here would come back to this method.
  uint32_t CreerArticle(void* r) override {
    ++Changements;
    return FTable->DoCreer(r);
  }
  bool ModifierArticle(uint32_t n, void* r) override {
    ++Changements;
    return FTable->DoModifier(n, r);
  }
  bool SupprimerArticle(uint32_t n) override {
    ++Changements;
    return FTable->DoSupprimer(n);
  }
  UString GetNomPersistance() override { return u"comptee"; }
  // Stays at 0 when a read fills the table with raw operations only. The tests read it after
  // Retirer, so later changes cannot alter the figure.
  int Changements = 0;

 private:
  TXiClientServeur_* FTable;
  // The delegate found at construction, not owned, kept so that Retirer can give it back.
  IPersistanceXi* FAvant;
};

// The bytes of a cleared stored record of the form: the widths of its
// fields in their order (strings empty, week domains 8 bytes, durations 8,
// enumerations 1).
size_t OctetsEnregistrementVide(TNetXi* AForme) {
  // The record goes through the real serialiser into memory, so the size counts what a file would
  // contain and not the size of the C++ structure, which may include padding.
  TMemoryStream LFlux;
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  AForme->EcrireArticle(f.get(), AForme->Buffer());
  return LFlux.Octets().size();
}

// The sizes hold the file layout still: a field added, removed or given another width changes the
// count, and files already written could no longer be read by the same form. Two fields of equal
// width exchanged are not noticed here; the tests that look at bytes or convert values cover a few
// of those.
TEST(FormesScoRelations, TaillesDesEnregistrementsStockes) {
  struct Cas {
    const TDeclarationTableStockee& Decl;
    unsigned Forme;
    size_t Octets;
  };
  // The widths add up field by field. RelationGroupeComposante is 4 bytes of Ident, 4 of group, 4
  // of component and 1 of kind, 13 in all. RelationPartiesDeClasse appears twice: form 0 is the
  // current one, form 1 the older one, a byte longer.
  const Cas LCas[] = {
      {DeclarationRecreation(), 0, 14},
      {DeclarationRelationAbsenceRessourceProf(), 0, 12},
      {DeclarationRelationAlternancePeriodeCalendrierCalendrier(), 0, 17},
      {DeclarationRelationAssouplissementMatiereRessource(), 0, 15},
      {DeclarationRelationClasseMatiere(), 0, 16},
      {DeclarationRelationClasseMEF(), 0, 12},
      {DeclarationRelationClassePP(), 0, 12},
      {DeclarationRelationClassePrevMef(), 0, 16},
      {DeclarationRelationCours(), 0, 12},
      {DeclarationRelationCoursEtiquette(), 0, 16},
      {DeclarationRelationCoursRessource(), 0, 38},
      {DeclarationRelationCoursServiceGEP(), 0, 12},
      {DeclarationRelationCoursSubstitut(), 0, 20},
      {DeclarationRelationDisciplineStructurePRV(), 0, 17},
      {DeclarationRelationDivisionMEFGEP(), 0, 12},
      {DeclarationRelationGroupeComposante(), 0, 13},
      {DeclarationRelationGroupeDivisionGEP(), 0, 13},
      {DeclarationRelationInspecteurDiscipline(), 0, 12},
      {DeclarationRelationMatiereMatiereGEP(), 0, 20},
      {DeclarationRelationMatiereMEF(), 0, 85},
      {DeclarationRelationMatiereMEFGEP(), 0, 29},
      {DeclarationRelationPartiesDeClasse(), 0, 13},
      {DeclarationRelationPartiesDeClasse(), 1, 14},
      {DeclarationRelationPersonnelRessource(), 0, 13},
      {DeclarationRelationProfAHE(), 0, 20},
      {DeclarationRelationProfesseurDiscipline(), 0, 20},
      {DeclarationRelationProfesseurPrevisionnel(), 0, 12},
      {DeclarationRelationProfesseurProfesseurGEP(), 0, 16},
      {DeclarationRelationProfMatiere(), 0, 14},
      {DeclarationRelationProfNiveau(), 0, 21},
      {DeclarationRelationProfPoleDisciplinaire(), 0, 12},
      {DeclarationRelationProfsIncompatibles(), 0, 12},
      {DeclarationRelationRelationsMatiereMEF(), 0, 12},
      {DeclarationRelationRemplacantMatiere(), 0, 12},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Decl.Nom) + " " + std::to_string(c.Forme));
    TBaseFormesScoEssai b({&c.Decl});
    TNetXi* f = b.InstancierForme(c.Decl, c.Forme);
    // An assertion, not an expectation: it leaves the test before the null form is used on the
    // next line. The trace names the table and the form concerned.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(OctetsEnregistrementVide(f), c.Octets);
  }
}

// Ordre and NombreMaxClasses: Integer in memory, Cardinal in the file, the
// same 32 bits both ways.
TEST(FormesScoRelations, RangsDeProfesseurParNiveauCopiesBitABit) {
  TBaseFormesScoEssai b({&DeclarationRelationProfNiveau()});
  TNetXi* f = b.InstancierForme(DeclarationRelationProfNiveau(), 0);
  ASSERT_NE(f, nullptr);
  TypeRelationProfNiveau m;
  m.Ordre = -1;
  m.NombreMaxClasses = INT32_MIN;
  IPtr<IErreur> e;
  // Both values are negative on purpose: a conversion that clamped them or checked their range, in
  // place of copying the bits, would be seen at once.
  f->ConvertirEcriture(&m, f->Buffer(), e, 0, 1);
  TMemoryStream LFlux;
  auto fm = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  f->EcrireArticle(fm.get(), f->Buffer());
  const std::vector<uint8_t> o = LFlux.Octets();
  // Must hold before the slice below, whose iterators would otherwise run past the end of the
  // vector.
  ASSERT_EQ(o.size(), 21u);
  // Three 4-byte numbers come first, so the two ranks take bytes 12 to 19, low byte first. The
  // value -1 gives FF FF FF FF and INT32_MIN, or 80000000 in hexadecimal, gives 00 00 00 80.
  EXPECT_EQ(std::vector<uint8_t>(o.begin() + 12, o.begin() + 20),
            (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0x80}));
  TypeRelationProfNiveau r;
  // Back in memory the unsigned 4294967295 must become -1 again, and 2147483648 must become
  // INT32_MIN.
  f->ConvertirLecture(f->Buffer(), &r, e, 0);
  EXPECT_EQ(r.Ordre, -1);
  EXPECT_EQ(r.NombreMaxClasses, INT32_MIN);
}

// --- Since-versions and forms by version and product.

TEST(FormesScoRelations, TableStockeeSelonVersionEtProduit) {
  struct Cas {
    const TDeclarationTableStockee& Decl;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    bool Stockee;
  };
  const Cas LCas[] = {
      {DeclarationRecreation(), TypeVersion{23, 255, 255, 255}, PCV_NEBRIX, false},
      {DeclarationRecreation(), TypeVersion{24, 0, 0, 0}, PCV_KIV, true},
      {DeclarationRelationClassePP(), TypeVersion{23, 9, 0, 0}, PCV_QT, false},
      {DeclarationRelationClassePP(), TypeVersion{24, 0, 0, 0}, PCV_MALVERO, true},
      {DeclarationRelationCoursSubstitut(), TypeVersion{8, 0, 1, 0}, PCV_MALVERO, true},
      {DeclarationRelationCoursSubstitut(), TypeVersion{8, 0, 0, 9}, PCV_MALVERO, false},
      {DeclarationRelationCoursSubstitut(), TypeVersion{19, 0, 0, 0}, PCV_NEBRIX, false},
      {DeclarationRelationCoursRessource(), TypeVersion{9, 0, 0, 0}, PCV_MALVERO, true},
      {DeclarationRelationGroupeComposante(), TypeVersion{1, 0, 0, 0}, PCV_KIV, true},
      {DeclarationRelationGroupeComposante(), TypeVersion{19, 9, 0, 0}, PCV_NEBRIX, false},
      {DeclarationRelationInspecteurDiscipline(), TypeVersion{19, 0, 0, 0}, PCV_KIV, false},
      {DeclarationRelationInspecteurDiscipline(), TypeVersion{5, 0, 0, 0}, PCV_MALVERO, true},
      {DeclarationRelationPersonnelRessource(), TypeVersion{19, 0, 0, 0}, PCV_KIV, false},
      {DeclarationRelationCours(), TypeVersion{1, 0, 0, 0}, PCV_NEBRIX, true},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Decl.Nom) + " " + std::to_string(c.Produit));
    TBaseFormesScoEssai b({&c.Decl});
    b.Instancier(c.Version, c.Produit);
    // A table that is not stored for the version and product has no form at all, so the lookup by
    // name gives null. Code that uses such a table must expect this.
    EXPECT_EQ(b.Net->GetNetTableParNom(c.Decl.Nom) != nullptr, c.Stockee);
  }
  // KIV subject relations: the literal 0.0.0.0, above an empty base version.
  EXPECT_EQ(VersionDepuis(DeclarationRelationProfMatiere(), PCV_KIV), (TypeVersion{0, 0, 0, 0}));
  EXPECT_LT(TypeVersion(), VersionDepuis(DeclarationRelationProfMatiere(), PCV_KIV));
  EXPECT_EQ(VersionDepuis(DeclarationRelationProfMatiere(), PCV_QT), TypeVersion());
}

TEST(FormesScoRelations, LiensDePartiesAnciensAvant24DansChaqueProduit) {
  for (const TypeProduitCorvalis p : {PCV_NEBRIX, PCV_KIV, PCV_MALVERO, PCV_QT}) {
    SCOPED_TRACE(p);
    TBaseFormesScoEssai b({&DeclarationRelationPartiesDeClasse()});
    b.Instancier(TypeVersion{23, 255, 0, 0}, p);
    TNetXi* f = b.Net->GetNetTableParNom(u"RELATIONPARTIESDECLASSE");
    EXPECT_NE(dynamic_cast<TNetRelationPartiesDeClasseAvant2400*>(f), nullptr);
    b.Instancier(TypeVersion{24, 0, 0, 0}, p);
    EXPECT_NE(b.Forme<TNetRelationPartiesDeClasse>(u"RELATIONPARTIESDECLASSE"), nullptr);
  }
}

// --- Breaks.

TEST(PlaceRecreationApresMidi, MoitieEntreFinDeDemiPensionEtFinDeJournee) {
  struct Cas {
    uint32_t Fin, Places;
    bool Creee;
    uint32_t Place;
  };
  // The place is the middle of the two values, rounded down: (12 + 20) / 2 = 16, and (12 + 21) / 2
  // = 16 as well. Equal limits still give a break, at 12. A day that ends before the end of lunch
  // gives none, and the pair UINT32_MAX and 0 makes sure that the largest value is not taken for a
  // small or negative one.
  for (const Cas& c : {Cas{12, 20, true, 16}, Cas{12, 21, true, 16}, Cas{12, 12, true, 12},
                       Cas{12, 10, false, 0}, Cas{0, 0, true, 0}, Cas{UINT32_MAX, 0, false, 0}}) {
    SCOPED_TRACE(std::to_string(c.Fin) + "/" + std::to_string(c.Places));
    uint32_t p = 0;
    EXPECT_EQ(PlaceRecreationApresMidi(c.Fin, c.Places, p), c.Creee);
    // The place is compared only when a break is announced; the tests promise nothing about the
    // output otherwise.
    if (c.Creee) {
      EXPECT_EQ(p, c.Place);
    }
  }
}

class RecreationsInitiales : public ::testing::Test {
 protected:
  // The initial breaks of a grid of APlaces places a day, lunch from ADebut
  // to AFin.
  void Creer(uint32_t ADebut, uint32_t AFin, uint32_t APlaces) {
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    TParametresGrille* g = b.Xi()->ParametresGrille();
    // With one place per sequence, the number of sequences is also the number of places in the
    // day. Places per day is a derived value, so it has to be computed after both setters; the
    // assertion further down confirms that it equals APlaces.
    g->SetPlacesParSequence(1);
    g->SetSequencesParJour(APlaces);
    g->CalculerValeursDerivees();
    g->SetDebutDemiPension(ADebut);
    g->SetFinDemiPension(AFin);
    ASSERT_EQ(g->GetPlacesParJour(), APlaces);
    // Only the table of breaks is treated, by giving its class. Other tests pass null to have all
    // the tables of the base treated.
    b.Xi()->TraiterArticlesInitiaux(&TXiRecreation::ClasseStatique(), false);
  }
  // The break is found by its origin and not by its label or place, which a user may change. The
  // caller must know that it exists: GetRecreationStd gives 0 when there is none.
  TypeRecreation Recreation(TypeOrigineCreationRecre AOrigine) {
    TypeRecreation r;
    b.Xi()->XiRecreation()->Lire(b.Xi()->XiRecreation()->GetRecreationStd(AOrigine), r);
    return r;
  }

  // The order of these two members matters: s takes the base out of b when it is built, and, being
  // destroyed first, it withdraws its proxies while b still exists.
  TBaseFormesScoEssai b{{&DeclarationRecreation()}};
  TServicesRelationsInstalles s{b.Xi()};
};

// Lunch runs from 9 to 12 in a day of 20 places. The morning break falls at half of 9 rounded
// down, place 4, and the afternoon one halfway between 12 and 20, place 16. Both are created
// inactive.
TEST_F(RecreationsInitiales, MatinEtApresMidiCreesUneFoisEtProteges) {
  Creer(9, 12, 20);
  TXiRecreation* t = b.Xi()->XiRecreation();
  ASSERT_EQ(t->NbArticles(), 2);
  const TypeRecreation m = Recreation(OCR_Matin), a = Recreation(OCR_ApresMidi);
  EXPECT_EQ(m.Place, 4u);
  EXPECT_EQ(m.Libelle, u"Récréation du matin");
  EXPECT_FALSE(m.Active);
  EXPECT_EQ(a.Place, 16u);
  EXPECT_EQ(a.Libelle, u"Récréation de l'après-midi");
  EXPECT_FALSE(a.Active);
  // The standard breaks may be changed but not deleted.
  for (TypeOrigineCreationRecre o : {OCR_Matin, OCR_ApresMidi}) {
    const uint32_t n = t->GetRecreationStd(o);
    EXPECT_FALSE(t->PeutSupprimer(n));
    EXPECT_TRUE(t->PeutModifier(n));
  }
  // Found by their origin: a second pass creates nothing.
  b.Xi()->TraiterArticlesInitiaux(&TXiRecreation::ClasseStatique(), false);
  EXPECT_EQ(t->NbArticles(), 2);
  // The log shows two calls after two passes, so the second pass did not even ask the service for
  // a creation.
  EXPECT_EQ(s.Services->Appels,
            (std::vector<std::string>{"Recreation.Creer 4", "Recreation.Creer 16"}));
}

// The day stops at place 10 while lunch ends at 12, so no afternoon is left. The morning break is
// still made at place 4, and the missing break is reported as number 0.
TEST_F(RecreationsInitiales, JourneeFinissantAvantLaDemiPensionSansApresMidi) {
  Creer(9, 12, 10);
  EXPECT_EQ(s.Services->Appels, std::vector<std::string>{"Recreation.Creer 4"});
  EXPECT_EQ(b.Xi()->XiRecreation()->GetRecreationStd(OCR_ApresMidi), 0u);
}

class FichierRelations : public DossierEssai {};

// A 23 file has neither breaks nor main teachers: the breaks are created
// after the read, the main teachers stay empty.
TEST_F(FichierRelations, Fichier23SansRecreationNiProfesseurPrincipal) {
  const UString LFichier = CheminU("b23.nbe");
  const TListeDeclarationsTables LDecl{&DeclarationRecreation(), &DeclarationRelationClassePP()};
  TFichiersScoEssai g(TypeVersion{23, 0, 5, 0}, PCV_NEBRIX);
  {
    // This base lives only for the writing and has no services, so no break is created in it. What
    // the second base holds can come only from the file or from its own read.
    TBaseFormesScoEssai b(LDecl);
    b.Nouvelle();
    EXPECT_EQ(b.Net->GetNetTableParNom(u"RECREATION"), nullptr);
    EXPECT_EQ(b.Net->GetNetTableParNom(u"RELATIONCLASSEPP"), nullptr);
    TypeRelationClassePP r;
    r.NumeroClasse = 1;
    r.NumeroProfesseur = 1;
    // The relation exists in memory but has no stored table to go to. It must be lost without an
    // error when the file is written, which the count of 0 after the read confirms. Raw insertion
    // is used because class 1 and teacher 1 are not created here.
    b.Xi()->XiRelationClassePP()->DoCreer(&r);
    const IPtr<IErreur> e = b.Ecrire(LFichier);
    EXPECT_FALSE(e) << ArbreErreurs(e);
  }
  TBaseFormesScoEssai b(LDecl);
  // The services must be in place before the read, because the missing breaks are created as part
  // of it and their creator needs the service.
  TServicesRelationsInstalles s(b.Xi());
  const IPtr<IErreur> e = b.Lire(LFichier);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(b.Xi()->XiRelationClassePP()->NbArticles(), 0);
  EXPECT_NE(b.Xi()->XiRecreation()->GetRecreationStd(OCR_Matin), 0u);
  EXPECT_NE(b.Xi()->XiRecreation()->GetRecreationStd(OCR_ApresMidi), 0u);
  EXPECT_EQ(s.Services->Appels.size(), 2u);
}

// --- The empty calendar relation and the empty relaxation.

// The empty class and the empty subject, as their services would make them.
uint32_t PoserClasseVide(TBaseFormesScoEssai& b) {
  // Inserting the record is not enough: the table must also be told its number, since the creator
  // of the empty relaxation asks for the empty class by that number. The number is returned so
  // that a test can compare it with the model.
  TypeClasse c;
  b.Xi()->XiClasse()->ValeursParDefaut(c);
  c.Nom = u"vide";
  const uint32_t n = Inserer(b.Xi()->XiClasse(), c);
  b.Xi()->XiClasse()->SetNumeroClasseVide(n);
  return n;
}
void PoserMatiereVide(TBaseFormesScoEssai& b) {
  TypeMatiere m;
  b.Xi()->XiMatiere()->ValeursParDefaut(m);
  m.Code = u"vide";
  b.Xi()->XiMatiere()->SetNumeroMatiereVide(Inserer(b.Xi()->XiMatiere(), m));
}

// The tests below fix which empty records are made, in what order and under which conditions.
// Class and subject are placed before the first pass, as the empty relaxation refers to both.
TEST(RelationsVidesInitiales, CreeesUneFoisGardeesEtProtegees) {
  TBaseFormesScoEssai b({&DeclarationRelationAlternancePeriodeCalendrierCalendrier(),
                         &DeclarationRelationAssouplissementMatiereRessource()});
  TServicesRelationsInstalles s(b.Xi());
  const uint32_t LClasseVide = PoserClasseVide(b);
  PoserMatiereVide(b);
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  // Null treats both tables in one pass. Two passes in a row show that the second finds the
  // records made by the first.
  b.Xi()->TraiterArticlesInitiaux(nullptr, false);
  b.Xi()->TraiterArticlesInitiaux(nullptr, false);
  // The first pass gives three entries: the empty calendar relation, its annual ones, then the
  // relaxation. The second adds only the call for calendar 0, which is repeated on each pass. The
  // order is part of what is checked.
  EXPECT_EQ(s.Services->Appels,
            (std::vector<std::string>{"RAPCC.Creer", "RAPCC.CreerAnnuellesCalendrier 0",
                                      "Assouplissement.CreerSurModele",
                                      "RAPCC.CreerAnnuellesCalendrier 0"}));
  auto* LRapcc = b.Xi()->XiRelationAlternancePeriodeCalendrierCalendrier();
  const uint32_t LVide = LRapcc->NumeroRelationVide();
  ASSERT_NE(LVide, 0u);
  // The number kept by the table and the one found by looking for the origin must agree, or the
  // creator could fail to recognise its own record on a later pass.
  EXPECT_EQ(LRapcc->ChercherParOrigine(OCRAPCC_Vide), LVide);
  EXPECT_FALSE(LRapcc->PeutSupprimer(LVide));
  EXPECT_TRUE(LRapcc->PeutModifier(LVide));

  auto* LAss = b.Xi()->XiRelationAssouplissementMatiereRessource();
  const uint32_t LRelaxation = LAss->NumeroRelationVide();
  ASSERT_NE(LRelaxation, 0u);
  // Stricter than the empty calendar relation, which may be modified: the empty relaxation can be
  // neither deleted nor changed.
  EXPECT_FALSE(LAss->PeutSupprimer(LRelaxation));
  EXPECT_FALSE(LAss->PeutModifier(LRelaxation));
  EXPECT_EQ(s.Services->Modele.OrigineCreation, OCRAMR_Vide);
  EXPECT_EQ(s.Services->Modele.Diagnostic, DiagAucun);
  EXPECT_EQ(s.Services->Modele.GenreRessource, TypeGenreRessource::Classe);
  // The model must refer to the real empty records; a number of 0 would mean that the creator ran
  // too early.
  EXPECT_EQ(s.Services->Modele.NumeroRessource, LClasseVide);
  EXPECT_EQ(s.Services->Modele.NumeroMatiere, b.Xi()->XiMatiere()->NumeroMatiereVide());
}

// The empty relaxation waits for the empty class and the empty subject: not
// tried while one is absent, made once both are.
TEST(RelationsVidesInitiales, AssouplissementVideAttendClasseEtMatiereVides) {
  TBaseFormesScoEssai b({&DeclarationRelationAssouplissementMatiereRessource()});
  TServicesRelationsInstalles s(b.Xi());
  // Only the class is there for the first pass. The log must stay empty: the creator does not call
  // the service and then fail, it does not call it at all.
  PoserClasseVide(b);
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  b.Xi()->TraiterArticlesInitiaux(nullptr, false);
  EXPECT_TRUE(s.Services->Appels.empty());
  EXPECT_EQ(b.Xi()->XiRelationAssouplissementMatiereRessource()->NumeroRelationVide(), 0u);

  PoserMatiereVide(b);
  // A later pass catches up without any other step, so the creation that was put off is not lost.
  b.Xi()->TraiterArticlesInitiaux(nullptr, false);
  EXPECT_EQ(s.Services->Appels, std::vector<std::string>{"Assouplissement.CreerSurModele"});
  EXPECT_NE(b.Xi()->XiRelationAssouplissementMatiereRessource()->NumeroRelationVide(), 0u);
}

// Without services a new base is still built, simply without its initial records. The creators
// depend on the services and do not insert raw records in their place; number 0 again means that
// there is no empty record.
TEST(RelationsVidesInitiales, SansServiceRienNEstCree) {
  TBaseFormesScoEssai b({&DeclarationRelationAlternancePeriodeCalendrierCalendrier(),
                         &DeclarationRelationAssouplissementMatiereRessource(),
                         &DeclarationRecreation()});
  b.Nouvelle();
  EXPECT_EQ(b.Xi()->XiRelationAlternancePeriodeCalendrierCalendrier()->NumeroRelationVide(), 0u);
  EXPECT_EQ(b.Xi()->XiRelationAssouplissementMatiereRessource()->NumeroRelationVide(), 0u);
  EXPECT_EQ(b.Xi()->XiRecreation()->NbArticles(), 0);
}

// --- Course relations.

class RelationsCours : public ::testing::Test {
 protected:
  // The three courses go through the checked creation, which is why they start from a valid
  // course. Looping over the addresses of the members gives each one the number of its own course.
  void SetUp() override {
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    for (uint32_t* n : {&Pere, &Pere2, &Fils}) {
      TypeCours c = b.Sco.CoursValide();
      *n = b.Xi()->XiCours()->CreerArticle(c);
    }
  }
  uint32_t PereDe(uint32_t ACours) { return b.Xi()->XiCours()->Article(ACours).NumeroCoursPere; }
  uint32_t Relier(uint32_t APere, uint32_t AFils) {
    TypeRelationCours r;
    r.NumeroCoursPere = APere;
    r.NumeroCoursFils = AFils;
    return b.Xi()->XiRelationCours()->CreerArticle(r);
  }
  // Raw modification, so that the father is removed behind the back of the relations and of a
  // delegate. A later read then has something to restore.
  void OterPere(uint32_t AFils) {
    TypeCours c = b.Xi()->XiCours()->Article(AFils);
    c.NumeroCoursPere = 0;
    b.Xi()->XiCours()->DoModifier(AFils, &c);
  }

  TBaseFormesScoEssai b{{&DeclarationRelationCours()}};
  uint32_t Pere = 0, Pere2 = 0, Fils = 0;
};

// The course holds its own copy of the father, which must follow the relation. Creating it sets
// Pere and modifying it sets Pere2, but deleting it leaves Pere2: code that removes a relation
// must not count on the father being cleared.
TEST_F(RelationsCours, LeFilsSuitLesRelationsCreeesEtModifieesPasLesSupprimees) {
  const uint32_t r = Relier(Pere, Fils);
  EXPECT_EQ(PereDe(Fils), Pere);
  TypeRelationCours x = b.Xi()->XiRelationCours()->Article(r);
  x.NumeroCoursPere = Pere2;
  b.Xi()->XiRelationCours()->Modifier(r, x);
  EXPECT_EQ(PereDe(Fils), Pere2);
  b.Xi()->XiRelationCours()->Supprimer(r);
  EXPECT_EQ(PereDe(Fils), Pere2);
}

TEST_F(RelationsCours, LaLectureRendSonPereAuFilsSansModificationControlee) {
  Relier(Pere, Fils);
  // The section is written while the relation exists; afterwards both the relation and the father
  // are removed, so that only the read can bring them back.
  const std::vector<uint8_t> LSection = b.EcrireSection(u"RELATIONCOURS");
  b.Xi()->XiRelationCours()->Vider();
  OterPere(Fils);
  // Installed on the courses, not on the relations, and only for the read: what is counted is the
  // way the read writes the father into the son.
  auto LCompte = Nouveau<TPersistanceComptee>(b.Xi()->XiCours());
  EXPECT_EQ(b.LireSection(u"RELATIONCOURS", LSection.data(), LSection.size()), u"");
  LCompte->Retirer();
  EXPECT_EQ(PereDe(Fils), Pere);
  EXPECT_EQ(b.Xi()->XiRelationCours()->NbArticles(), 1);
  // The father is back although no checked change was made, so the read restores it with a raw
  // modification.
  EXPECT_EQ(LCompte->Changements, 0);
}

TEST_F(RelationsCours, UneRelationSansFilsNeChangeRien) {
  Relier(Pere, Fils);
  const std::vector<uint8_t> LSection = b.EcrireSection(u"RELATIONCOURS");
  b.Xi()->XiRelationCours()->Vider();
  TypeCours LAvantPere = b.Xi()->XiCours()->Article(Pere);
  // Raw deletion of the son after the section was written: the stored relation now holds an Ident
  // that no course has.
  b.Xi()->XiCours()->DoSupprimer(Fils);
  // The son's reference fails: an error of the read, the relation is kept.
  EXPECT_NE(b.LireSection(u"RELATIONCOURS", LSection.data(), LSection.size()), u"");
  EXPECT_EQ(b.Xi()->XiRelationCours()->NbArticles(), 1);
  EXPECT_EQ(b.Xi()->XiCours()->Article(Pere).NumeroCoursPere, LAvantPere.NumeroCoursPere);
  // The two fathers remain and no course was made up to stand for the missing son.
  EXPECT_EQ(b.Xi()->XiCours()->NbArticles(), 2);
}

// --- Kinds of resources beyond Salle.

class GenresRessources : public ::testing::Test {
 protected:
  void SetUp() override {
    // The course gives this fixture a subject and an alternation that surely exist, and the tests
    // use their numbers again. A room is added because Salle is the last valid kind.
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    TypeCours c = b.Sco.CoursValide();
    Cours = b.Xi()->XiCours()->CreerArticle(c);
    Matiere = c.NumeroMatiere;
    Alternance = c.NumeroAlternance;
    TypeSalle s;
    b.Xi()->XiSalle()->ValeursParDefaut(s);
    s.Nom = u"S1";
    Salle = Inserer(b.Xi()->XiSalle(), s);
  }
  // Stored records refer to others by Ident, so each number from memory is turned into one before
  // it is put in a stored structure.
  uint32_t Ident(TXiClientServeur_* t, uint32_t n) { return t->GetIdent(n); }

  TBaseFormesScoEssai b{{&DeclarationRelationAssouplissementMatiereRessource(),
                         &DeclarationRelationCoursRessource(),
                         &DeclarationRelationPersonnelRessource()}};
  uint32_t Cours = 0, Matiere = 0, Alternance = 0, Salle = 0;
};

TEST_F(GenresRessources, AssouplissementDeGenre7SansRessourceAvecSaMatiere) {
  auto* f = b.Forme<TNetRelationAssouplissementMatiereRessource>(
      u"RELATIONASSOUPLISSEMENTMATIERERESSOURCE");
  ASSERT_NE(f, nullptr);
  TypeNetRelationAssouplissementMatiereRessource s;
  s.Ident = 3;
  s.Diagnostic = 5;
  // A kind of 7 lies beyond Salle, yet the Ident given is that of a real room. If the reader
  // ignored the kind and looked among the rooms, it would find one and the test would fail.
  s.GenreRessource = 7;
  s.IdentRessource = Ident(b.Xi()->XiSalle(), Salle);
  s.IdentMatiere = Ident(b.Xi()->XiMatiere(), Matiere);
  TypeRelationAssouplissementMatiereRessource m;
  // A value that is not zero beforehand, so that the 0 expected later proves that the reader wrote
  // the field and did not merely leave it alone.
  m.NumeroRessource = 99;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_EQ(m.NumeroRessource, 0u);
  EXPECT_EQ(m.NumeroMatiere, Matiere);
  EXPECT_EQ(m.Diagnostic, 5);
  const std::string a = ArbreErreurs(e);
  EXPECT_TRUE(Contient(a, "Ressource inexistante")) << a;
  // No Ident appears in the error: with an unknown kind there is no table to search, so the
  // failure is not that of a lookup. The subject does not depend on the kind and is translated all
  // the same.
  EXPECT_FALSE(Contient(a, "IDENT")) << a;
  // The same kind of salle is translated.
  s.GenreRessource = static_cast<uint8_t>(TypeGenreRessource::Salle);
  // Cleared first, otherwise the error of the previous conversion would still be there when the
  // absence of one is checked.
  e = nullptr;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(m.NumeroRessource, Salle);
  EXPECT_EQ(m.GenreRessource, TypeGenreRessource::Salle);
}

// Here an unknown kind is reported twice: once for the kind itself, once for the resource with its
// Ident. The relaxation relation, given the same kind, mentions no Ident.
TEST_F(GenresRessources, CoursRessourceDeGenre7DonneDeuxErreurs) {
  auto* f = b.Forme<TNetRelationCoursRessource>(u"RELATIONCOURSRESSOURCE");
  ASSERT_NE(f, nullptr);
  TypeNetRelationCoursRessource s;
  s.Ident = 4;
  s.IdentCours = Ident(b.Xi()->XiCours(), Cours);
  s.GenreRessource = 7;
  s.IdentRessource = Ident(b.Xi()->XiSalle(), Salle);
  s.IdentAlternance = Ident(b.Xi()->XiAlternance(), Alternance);
  s.IdentMatiere = Ident(b.Xi()->XiMatiere(), Matiere);
  TypeRelationCoursRessource m;
  b.Xi()->XiRelationCoursRessource()->InitialiserArticle(&m);
  // Noted before the conversion, because an invalid kind must leave the field at its initial value
  // and not put 7 in memory. The course and the subject are still read.
  const TypeGenreRessource LGenreInitial = m.GenreRessource;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  const std::string a = ArbreErreurs(e);
  EXPECT_TRUE(Contient(a, "Relation cours ressource: genre invalide")) << a;
  EXPECT_TRUE(Contient(a, "IDENT = " + std::to_string(s.IdentRessource))) << a;
  EXPECT_EQ(m.NumeroRessource, 0u);
  EXPECT_EQ(m.GenreRessource, LGenreInitial);
  EXPECT_EQ(m.NumeroCours, Cours);
  EXPECT_EQ(m.NumeroMatiere, Matiere);
}

// Written, a course-resource relation's references give their Idents, inside
// a base's write (its Idents in arrays) as outside; a missing mandatory one
// is an error naming its number, a missing optional one is none.
TEST_F(GenresRessources, CoursRessourceEcriteTraduitSesReferences) {
  auto* f = b.Forme<TNetRelationCoursRessource>(u"RELATIONCOURSRESSOURCE");
  ASSERT_NE(f, nullptr);
  TypePonderation p;
  b.Xi()->XiPonderation()->ValeursParDefaut(p);
  const uint32_t LPonderation = Inserer(b.Xi()->XiPonderation(), p);
  TXiClientServeur_* LPonderations = b.Xi()->XiPonderation();
  struct TCas {
    const char* Nom;
    // A pointer to member lets the loop spoil one reference of an otherwise valid record,
    // whichever it is. Null spoils none and gives the reference case.
    uint32_t TypeRelationCoursRessource::*Champ;
    uint32_t Numero;     // 0: the article made by the fixture
    const char* Erreur;  // nullptr: none
  };
  const TCas LCas[] = {
      {"toutes trouvées", nullptr, 0, nullptr},
      {"pondération facultative absente", &TypeRelationCoursRessource::NumeroPonderation, 0,
       nullptr},
      {"alternance obligatoire absente", &TypeRelationCoursRessource::NumeroAlternance, 0,
       "Numero = 0"},
      {"matière inexistante", &TypeRelationCoursRessource::NumeroMatiere, 777, "Numero = 777"},
      {"salle inexistante", &TypeRelationCoursRessource::NumeroRessource, 555, "Numero = 555"},
  };
  // Each of the five cases runs twice, first with plain lookups and then with a TIdentsEcriture
  // alive, so that both ways of finding Idents must give the same values and the same errors.
  for (const bool LDansEcriture : {false, true})
    for (const TCas& c : LCas) {
      SCOPED_TRACE(std::string(c.Nom) + (LDansEcriture ? ", dans une écriture" : ""));
      // The optional lives for one turn of the loop, so the arrays of Idents are made after the
      // records have been inserted and are gone before the next case.
      std::optional<TIdentsEcriture> LIdents;
      if (LDansEcriture) LIdents.emplace(b.Xi()->Tables());
      TypeRelationCoursRessource m;
      b.Xi()->XiRelationCoursRessource()->InitialiserArticle(&m);
      m.NumeroCours = Cours;
      m.GenreRessource = TypeGenreRessource::Salle;
      m.NumeroRessource = Salle;
      m.NumeroAlternance = Alternance;
      m.NumeroMatiere = Matiere;
      m.NumeroPonderation = LPonderation;
      const bool LPonderationOtee = c.Champ == &TypeRelationCoursRessource::NumeroPonderation;
      // Applied after all the valid values, so that the case has the last word on its field.
      if (c.Champ) m.*c.Champ = c.Numero;
      TypeNetRelationCoursRessource s;
      IPtr<IErreur> e;
      f->ConvertirEcriture(&m, &s, e, 1, 1);
      const std::string a = ArbreErreurs(e);
      // An alternation numbered 0 is an error that names the 0, since that reference is mandatory.
      // A weighting numbered 0 is accepted without an error, as it is optional. Where a number
      // exists nowhere, such as 777, the error repeats it.
      if (c.Erreur)
        EXPECT_TRUE(Contient(a, c.Erreur)) << a;
      else
        EXPECT_FALSE(e) << a;
      // The spoiled field must be stored as Ident 0 while the others keep theirs, so one bad
      // reference does not stop the translation of the rest.
      const auto Attendu = [&](uint32_t TypeRelationCoursRessource::*AChamp,
                               TXiClientServeur_* ATable, uint32_t ANumero) {
        return c.Champ == AChamp ? 0u : ATable->GetIdent(ANumero);
      };
      EXPECT_EQ(s.IdentCours, b.Xi()->XiCours()->GetIdent(Cours));
      EXPECT_EQ(s.IdentRessource,
                Attendu(&TypeRelationCoursRessource::NumeroRessource, b.Xi()->XiSalle(), Salle));
      EXPECT_EQ(s.IdentAlternance, Attendu(&TypeRelationCoursRessource::NumeroAlternance,
                                           b.Xi()->XiAlternance(), Alternance));
      EXPECT_EQ(s.IdentMatiere,
                Attendu(&TypeRelationCoursRessource::NumeroMatiere, b.Xi()->XiMatiere(), Matiere));
      EXPECT_EQ(s.IdentPonderation, LPonderationOtee ? 0u : LPonderations->GetIdent(LPonderation));
    }
}

TEST_F(GenresRessources, PersonnelRessourceDeGenre7DansLesDeuxSens) {
  auto* f = b.Forme<TNetRelationPersonnelRessource>(u"RELATIONPERSONNELRESSOURCE");
  ASSERT_NE(f, nullptr);
  TypePersonnel p;
  b.Xi()->XiPersonnel()->ValeursParDefaut(p);
  const uint32_t LPersonnel = Inserer(b.Xi()->XiPersonnel(), p);
  TypeNetRelationPersonnelRessource s;
  s.Ident = 2;
  s.IdentPersonnel = Ident(b.Xi()->XiPersonnel(), LPersonnel);
  // Kind 9 for reading and kind 7 for writing: two different values beyond Salle that must be
  // refused alike.
  s.GenreRessource = 9;
  s.IdentRessource = 1;
  TypeRelationPersonnelRessource m;
  IPtr<IErreur> e;
  f->ConvertirLecture(&s, &m, e, 0);
  EXPECT_EQ(m.NumeroPersonnel, LPersonnel);
  EXPECT_EQ(m.NumeroRessource, 0u);
  std::string a = ArbreErreurs(e);
  EXPECT_TRUE(Contient(a, "Ressource inexistante")) << a;
  EXPECT_FALSE(Contient(a, "IDENT")) << a;

  m.GenreRessource = static_cast<TypeGenreRessource>(7);
  // The number is that of a real room, so the Ident of 0 expected after writing comes from the
  // kind alone.
  m.NumeroRessource = Salle;
  e = nullptr;
  f->ConvertirEcriture(&m, f->Buffer(), e, 0, 1);
  a = ArbreErreurs(e);
  EXPECT_TRUE(Contient(a, "Ressource inexistante")) << a;
  EXPECT_EQ(static_cast<const TypeNetRelationPersonnelRessource*>(f->Buffer())->IdentRessource, 0u);

  // A room: translated both ways.
  m.GenreRessource = TypeGenreRessource::Salle;
  e = nullptr;
  f->ConvertirEcriture(&m, f->Buffer(), e, 0, 1);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(static_cast<const TypeNetRelationPersonnelRessource*>(f->Buffer())->IdentRessource,
            Ident(b.Xi()->XiSalle(), Salle));
}

// --- Groups and their components.

TEST(RelationGroupeComposante, ComposanteClasseOuPartieSelonLeGenre) {
  TBaseFormesScoEssai b({&DeclarationRelationGroupeComposante()});
  // The table is stored in KIV from early versions on, whereas NEBRIX at a higher version has
  // none, hence this product.
  b.Instancier(TypeVersion{3, 0, 0, 0}, PCV_KIV);
  TNetXi* f = b.Net->GetNetTableParNom(u"RELATIONGROUPECOMPOSANTE");
  ASSERT_NE(f, nullptr);
  TypeClasse c;
  b.Xi()->XiClasse()->ValeursParDefaut(c);
  c.Nom = u"6A";
  const uint32_t LClasse = Inserer(b.Xi()->XiClasse(), c);
  TypePartition t;
  t.Nom = u"P";
  t.NumeroClasse = LClasse;
  const uint32_t LPartition = Inserer(b.Xi()->XiPartition(), t);
  // The third part: its Ident (3) names no class.
  uint32_t LPartie = 0;
  // The parts get Idents 1, 2 and 3 while there is a single class. After the loop LPartie is the
  // last part, whose Ident cannot be mistaken for that of a class.
  for (const char16_t* n : {u"A", u"B", u"C"}) {
    TypePartieDeClasse p;
    b.Xi()->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = n;
    p.NumeroClasse = LClasse;
    p.NumeroPartition = LPartition;
    LPartie = Inserer(b.Xi()->XiPartieDeClasse(), p);
  }
  const uint32_t LIdentPartie = b.Xi()->XiPartieDeClasse()->GetIdent(LPartie);
  // This makes the cases below meaningful: if a part were looked for among the classes, the answer
  // would be 0 and not some class by accident.
  ASSERT_EQ(b.Xi()->XiClasse()->GetNumeroParIdent(LIdentPartie), 0u);
  TypeGroupe g;
  b.Xi()->XiGroupe()->ValeursParDefaut(g);
  g.NomKIV = u"G";
  g.NomMALVERO = u"G";
  const uint32_t LGroupe = Inserer(b.Xi()->XiGroupe(), g);
  struct Cas {
    TypeGenreRessource Genre;
    uint32_t Ident, Attendu;
  };
  // Only the kind Classe sends the search to the classes. The others, Groupe and Salle included,
  // are searched among the parts, so a stored kind that does not suit a component still gives the
  // part.
  for (const Cas& x :
       {Cas{TypeGenreRessource::Classe, b.Xi()->XiClasse()->GetIdent(LClasse), LClasse},
        Cas{TypeGenreRessource::Groupe, LIdentPartie, LPartie},
        Cas{TypeGenreRessource::PartieDivision, LIdentPartie, LPartie},
        Cas{TypeGenreRessource::Salle, LIdentPartie, LPartie}}) {
    SCOPED_TRACE(static_cast<int>(x.Genre));
    // The 13 bytes are laid out by hand, low byte first. Each Ident fills only its first byte,
    // which is enough because the Idents made here are far below 256.
    const uint8_t LStocke[] = {1,
                               0,
                               0,
                               0,  // Ident
                               uint8_t(b.Xi()->XiGroupe()->GetIdent(LGroupe)),
                               0,
                               0,
                               0,
                               uint8_t(x.Ident),
                               0,
                               0,
                               0,
                               static_cast<uint8_t>(x.Genre)};
    // The stored record as the serialiser reads it: Ident, groupe, composante, genre.
    TMemoryStream LFlux(std::vector<uint8_t>(std::begin(LStocke), std::end(LStocke)));
    auto fm = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    // The bytes go through the form's own reader into its buffer, so the order of the fields is
    // checked along with the conversion that follows.
    f->LireArticle(fm.get(), f->Buffer());
    TypeRelationGroupeComposante m;
    IPtr<IErreur> e;
    f->ConvertirLecture(f->Buffer(), &m, e, 0);
    EXPECT_FALSE(e) << ArbreErreurs(e);
    EXPECT_EQ(m.NumeroGroupe, LGroupe);
    EXPECT_EQ(m.NumeroComposante, x.Attendu);
  }
}

// --- Subject-MEF relations and their mothers.

class RelationsMatiereMEF : public ::testing::Test {
 protected:
  // Three relations share the same subject and MEF: a mother, her daughter and one with no family.
  // They are told apart after a read by their Effectif, as their numbers may then have changed.
  void SetUp() override {
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    TypeCours c = b.Sco.CoursValide();
    TypeMEF LMef;
    b.Xi()->XiMEF()->ValeursParDefaut(LMef);
    LMef.Code = u"M";
    const uint32_t LNumeroMef = Inserer(b.Xi()->XiMEF(), LMef);
    TXiRelationMatiereMEF* t = b.Xi()->XiRelationMatiereMEF();
    for (uint32_t* n : {&Mere, &Fille, &Seule}) {
      TypeRelationMatiereMEF r;
      t->ValeursParDefaut(r);
      r.NumeroMatiere = c.NumeroMatiere;
      r.NumeroMEF = LNumeroMef;
      r.NumeroPonderation = c.NumeroPonderation;
      r.Effectif = static_cast<uint32_t>(10 + (n - &Mere));
      *n = t->CreerArticle(r);
    }
    // A mother designates herself; that is how she is recognised. The relations must all exist
    // before these modifications, since a record cannot refer to its own number before it has one.
    MettreMere(Mere, Mere);
    MettreMere(Fille, Mere);
    // The bond is held twice, as a field of the daughter and as a record of its own. The second is
    // what lets a read restore the mothers.
    TypeRelationRelationsMatiereMEF rr;
    rr.NumeroRelationMere = Mere;
    rr.NumeroRelationFille = Fille;
    b.Xi()->XiRelationRelationsMatiereMEF()->CreerArticle(rr);
  }
  void MettreMere(uint32_t ARelation, uint32_t AMere) {
    TypeRelationMatiereMEF r = b.Xi()->XiRelationMatiereMEF()->Article(ARelation);
    r.NumeroRelationMere = AMere;
    b.Xi()->XiRelationMatiereMEF()->Modifier(ARelation, r);
  }
  uint32_t MereDe(uint32_t ARelation) {
    return b.Xi()->XiRelationMatiereMEF()->Article(ARelation).NumeroRelationMere;
  }
  TNetRelationMatiereMEF* Forme() { return b.Forme<TNetRelationMatiereMEF>(u"RELATIONMATIEREMEF"); }
  // The buffer belongs to the form and is filled again by the next conversion, so the record is
  // returned as a copy. The number of the relation is given to the conversion along with the
  // record.
  TypeNetRelationMatiereMEF Stocke(uint32_t ARelation) {
    IPtr<IErreur> e;
    Forme()->ConvertirEcriture(b.Xi()->XiRelationMatiereMEF()->Enregistrement(ARelation),
                               Forme()->Buffer(), e, ARelation, 1);
    EXPECT_FALSE(e) << ArbreErreurs(e);
    return *static_cast<const TypeNetRelationMatiereMEF*>(Forme()->Buffer());
  }

  TBaseFormesScoEssai b{
      {&DeclarationRelationMatiereMEF(), &DeclarationRelationRelationsMatiereMEF()}};
  uint32_t Mere = 0, Fille = 0, Seule = 0;
};

// The flag is worked out when writing, by comparing the relation with its mother. The mother
// stores her own Ident and true, the daughter the same Ident and false, the lone relation 0 and
// false: having a mother is not being one.
TEST_F(RelationsMatiereMEF, EstMereSeulementPourLaRelationQuiSeDesigne) {
  const uint32_t LIdentMere = b.Xi()->XiRelationMatiereMEF()->GetIdent(Mere);
  struct Cas {
    uint32_t Relation;
    bool EstMere;
    uint32_t IdentMere;
  };
  for (const Cas& c :
       {Cas{Mere, true, LIdentMere}, Cas{Fille, false, LIdentMere}, Cas{Seule, false, 0}}) {
    const TypeNetRelationMatiereMEF s = Stocke(c.Relation);
    EXPECT_EQ(s.EstMere, c.EstMere);
    EXPECT_EQ(s.IdentRelationMere, c.IdentMere);
  }
}

TEST_F(RelationsMatiereMEF, LaLectureRefaitLesMeresSansModificationControlee) {
  const std::vector<uint8_t> LRelations = b.EcrireSection(u"RELATIONMATIEREMEF");
  const std::vector<uint8_t> LLiens = b.EcrireSection(u"RELATIONRELATIONSMATIEREMEF");
  // The links are emptied before the relations they refer to, and below they are read after them,
  // since a link can be translated only once its two relations are there.
  b.Xi()->XiRelationRelationsMatiereMEF()->Vider();
  b.Xi()->XiRelationMatiereMEF()->Vider();
  auto LCompte = Nouveau<TPersistanceComptee>(b.Xi()->XiRelationMatiereMEF());
  // The state tells the forms that a whole base is being read. It covers both sections, because
  // the mothers are complete only after the second one.
  b.Net->AjouterEtat(CEtatLectureEnCours);
  EXPECT_EQ(b.LireSection(u"RELATIONMATIEREMEF", LRelations.data(), LRelations.size()), u"");
  EXPECT_EQ(b.LireSection(u"RELATIONRELATIONSMATIEREMEF", LLiens.data(), LLiens.size()), u"");
  b.Net->RetirerEtat(CEtatLectureEnCours);
  LCompte->Retirer();
  EXPECT_EQ(LCompte->Changements, 0);
  TXiRelationMatiereMEF* t = b.Xi()->XiRelationMatiereMEF();
  ASSERT_EQ(t->NbArticles(), 3);
  uint32_t m = 0, f = 0, s = 0;
  // The relations are found again by Effectif: 10 for the mother, 11 for the daughter and the
  // remaining one for the lone relation. The assertion on the count ensures that ranks 1 to 3
  // exist.
  for (int32_t i = 1; i <= 3; ++i) {
    const uint32_t n = t->NumeroDeRang(i);
    (t->Article(n).Effectif == 10 ? m : t->Article(n).Effectif == 11 ? f : s) = n;
  }
  // The mother designates herself again, the daughter designates her, and the lone relation keeps
  // 0: the links gave a mother only to those that had one.
  EXPECT_EQ(MereDe(m), m);
  EXPECT_EQ(MereDe(f), m);
  EXPECT_EQ(MereDe(s), 0u);
}

TEST_F(RelationsMatiereMEF, UneCommandeDeModificationLitLaMereStockee) {
  const TypeNetRelationMatiereMEF s = Stocke(Fille);
  b.Net->AjouterEtat(CEtatLectureEnCours);
  struct Cas {
    int32_t Mode;
    uint32_t Mere;
  };
  // The last argument of the conversion decides. Under the same reading state, 1 takes the mother
  // from the stored Ident, while 0 leaves 0, as the links are to supply her later. The record
  // converted into starts from Seule, whose mother is 0, so a mother can come only from the
  // conversion.
  for (const Cas& c : {Cas{1, Mere}, Cas{0, 0}}) {
    SCOPED_TRACE(c.Mode);
    TypeRelationMatiereMEF m = b.Xi()->XiRelationMatiereMEF()->Article(Seule);
    IPtr<IErreur> e;
    Forme()->ConvertirLecture(&s, &m, e, c.Mode);
    EXPECT_EQ(m.NumeroRelationMere, c.Mere);
  }
  b.Net->RetirerEtat(CEtatLectureEnCours);
}

// --- Older links between class parts.

// Writes the layout of files below 24: the manual flag of the Idents of
// Manuels, the mandatory flag inverted (the reader ignores it).
class TEncodeurPartiesDeClasseAvant2400
    : public TNetXiScoType<TypeRelationPartiesDeClasse, TypeNetRelationPartiesDeClasseAvant2400> {
 public:
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Forms are built through ConstruireForme, which leaves a test no way to hand them arguments, so
  // the Idents are shared through a static list. It outlives the test and must be emptied before
  // each use.
  static std::vector<uint32_t>& Manuels() {
    static std::vector<uint32_t> v;
    return v;
  }

 protected:
  void DeclarerReferences(std::vector<TReferenceStockee>& r) override {
    ReferencesRelationPartiesDeClasse(r);
  }
  void ApresConversionVersNet(const TypeRelationPartiesDeClasse& m,
                              TypeNetRelationPartiesDeClasseAvant2400& s, IPtr<IErreur>&, uint32_t,
                              int32_t) override {
    // The inversion is deliberate: if the reader took this flag at its word, the expected values
    // at the end of the test would come out reversed.
    s.Obligatoire = !m.Obligatoire;
    s.CreationManuelle = std::find(Manuels().begin(), Manuels().end(), m.Ident) != Manuels().end();
  }
};

TEST(RelationsPartiesDeClasseAvant24, LienAutomatiqueDUnePartitionAbandonneLienManuelLu) {
  // A copy of the declaration, so that the encoder replaces the current form here without touching
  // the declaration that the rest of the program shares. The older forms are removed, leaving the
  // encoder as the only choice.
  TDeclarationTableStockee LEncodeur = DeclarationRelationPartiesDeClasse();
  LEncodeur.FormeCourante = &ConstruireForme<TEncodeurPartiesDeClasseAvant2400>;
  LEncodeur.FormesAnciennes.clear();
  TBaseFormesScoEssai b({&LEncodeur});
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  TBaseXiSco* x = b.Xi();
  TypeClasse c;
  x->XiClasse()->ValeursParDefaut(c);
  c.Nom = u"6A";
  const uint32_t LClasse = Inserer(x->XiClasse(), c);
  // Two partitions of one class: A1 and A2 belong to P, B1 belongs to Q, which alone has Gaev set.
  // That gives one pair inside a partition and two pairs across.
  uint32_t LPartitions[2];
  for (int i = 0; i < 2; ++i) {
    TypePartition t;
    t.Nom = i == 0 ? u"P" : u"Q";
    t.NumeroClasse = LClasse;
    t.Gaev = i == 1;
    LPartitions[i] = Inserer(x->XiPartition(), t);
  }
  uint32_t LParties[3];
  for (int i = 0; i < 3; ++i) {
    TypePartieDeClasse p;
    x->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = i == 0 ? u"A1" : i == 1 ? u"A2" : u"B1";
    p.NumeroClasse = LClasse;
    p.NumeroPartition = LPartitions[i == 2 ? 1 : 0];
    LParties[i] = Inserer(x->XiPartieDeClasse(), p);
  }
  struct Lien {
    int P1, P2;
    bool Manuel;
  };
  // A1-A2 automatic (dropped), A2-A1 manual, A1-B1 automatic across two
  // partitions, B1-A2 manual.
  const Lien LLiens[] = {{0, 1, false}, {1, 0, true}, {0, 2, false}, {2, 1, true}};
  TEncodeurPartiesDeClasseAvant2400::Manuels().clear();
  for (const Lien& l : LLiens) {
    TypeRelationPartiesDeClasse r;
    r.NumeroPartie1 = LParties[l.P1];
    r.NumeroPartie2 = LParties[l.P2];
    const uint32_t n = x->XiRelationPartiesDeClasse()->CreerArticle(r);
    // The Ident exists only after the creation, so the manual links are listed here, before the
    // section is written with their flags.
    if (l.Manuel)
      TEncodeurPartiesDeClasseAvant2400::Manuels().push_back(
          x->XiRelationPartiesDeClasse()->GetIdent(n));
  }
  const std::vector<uint8_t> LSection = b.EcrireSection(u"RELATIONPARTIESDECLASSE");
  x->XiRelationPartiesDeClasse()->Vider();

  // The real declaration replaces the encoder, and version 23 then selects its older form. The
  // classes and parts stay in memory, so the Idents of the section still find them.
  b.Net->Declarations = {&DeclarationRelationPartiesDeClasse()};
  b.Instancier(TypeVersion{23, 0, 0, 0}, PCV_NEBRIX);
  ASSERT_NE(b.Forme<TNetRelationPartiesDeClasseAvant2400>(u"RELATIONPARTIESDECLASSE"), nullptr);
  EXPECT_EQ(b.LireSection(u"RELATIONPARTIESDECLASSE", LSection.data(), LSection.size()), u"");
  TXiRelationPartiesDeClasse* t = x->XiRelationPartiesDeClasse();
  // Four links were written and three remain: the automatic link A1-A2, inside one partition, is
  // dropped by the reader.
  ASSERT_EQ(t->NbArticles(), 3);
  struct Attendu {
    int P1, P2;
    bool Obligatoire;
  };
  // In the order of the file: A2-A1, manual and within a partition, is kept but not mandatory.
  // A1-B1, automatic, and B1-A2, manual, both cross partitions and are mandatory. The stored flag
  // plays no part in this.
  const Attendu LAttendus[] = {{1, 0, false}, {0, 2, true}, {2, 1, true}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const TypeRelationPartiesDeClasse& r = t->Article(t->NumeroDeRang(i + 1));
    EXPECT_EQ(r.NumeroPartie1, LParties[LAttendus[i].P1]);
    EXPECT_EQ(r.NumeroPartie2, LParties[LAttendus[i].P2]);
    EXPECT_EQ(r.Obligatoire, LAttendus[i].Obligatoire);
  }
}

// --- Staff of files below 21.

TEST(ConvertisseurAjoutRelations, EnregistreSeulementAvant21) {
  struct Cas {
    TypeVersion Version;
    bool Enregistre;
  };
  // The limit is 21, whatever the name of the key suggests: a file of version 20.9 is still
  // converted, while 21.0 is not.
  for (const Cas& c :
       {Cas{TypeVersion{20, 9, 0, 0}, true}, Cas{TypeVersion{19, 0, 0, 0}, true},
        Cas{TypeVersion{21, 0, 0, 0}, false}, Cas{TypeVersion{24, 0, 5, 20}, false}}) {
    TBaseFormesScoEssai b({&DeclarationRelationPersonnelRessource()});
    b.Instancier(c.Version, PCV_NEBRIX);
    TDictionnaireConvertisseurs d;
    DeclarationRelationPersonnelRessource().Convertisseurs(*b.Net, d);
    // The same dictionary is passed a second time: registering again must neither fail nor change
    // the answer below.
    DeclarationRelationPersonnelRessource().Convertisseurs(*b.Net, d);  // once only
    EXPECT_EQ(d.ContainsKey(KNomConvertisseurRelationPersonnelRessourceAvant20), c.Enregistre);
  }
}

TEST(ConvertisseurAjoutRelations, ChaqueMembreAToutesLesClassesSaufLInitiale) {
  TBaseFormesScoEssai b({&DeclarationRelationPersonnelRessource()});
  TServicesRelationsInstalles s(b.Xi());
  std::vector<uint32_t> LClasses;
  // The class called vide comes first, so it can be left out later by skipping the first element.
  // The table learns which class it is only from SetNumeroClasseVide, not from its name.
  for (const char16_t* n : {u"vide", u"6A", u"6B", u"5A"}) {
    TypeClasse c;
    b.Xi()->XiClasse()->ValeursParDefaut(c);
    c.Nom = n;
    LClasses.push_back(Inserer(b.Xi()->XiClasse(), c));
  }
  b.Xi()->XiClasse()->SetNumeroClasseVide(LClasses[0]);
  std::vector<uint32_t> LMembres;
  for (const char16_t* n : {u"A", u"B"}) {
    TypePersonnel p;
    b.Xi()->XiPersonnel()->ValeursParDefaut(p);
    p.Nom = n;
    LMembres.push_back(Inserer(b.Xi()->XiPersonnel(), p));
  }
  auto LConvertisseur = Nouveau<TConvertisseurAjoutRelations>(b.Xi());
  IPtr<IErreur> e;
  LConvertisseur->Convertir(e);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  // Four classes less the empty one leave three, in ascending order of number. The comparison
  // depends on the order, so the converter must pass them in that order too.
  std::vector<uint32_t> LSansInitiale(LClasses.begin() + 1, LClasses.end());
  std::sort(LSansInitiale.begin(), LSansInitiale.end());
  // One call for each member of the staff, in the order of their creation, each with the full list
  // of classes. Grouping the members or making one call per class would not match.
  EXPECT_EQ(
      s.Services->Affectations,
      (std::vector<TAffectationEssai>{{LSansInitiale, TypeGenreRessource::Classe, LMembres[0]},
                                      {LSansInitiale, TypeGenreRessource::Classe, LMembres[1]}}));
}

// No services are installed and the test adds no staff, yet the conversion reports an error: the
// absence of the service is not passed over in silence, even with no member placed here to assign.
TEST(ConvertisseurAjoutRelations, SansServiceUneErreur) {
  TBaseFormesScoEssai b({&DeclarationRelationPersonnelRessource()});
  auto LConvertisseur = Nouveau<TConvertisseurAjoutRelations>(b.Xi());
  IPtr<IErreur> e;
  LConvertisseur->Convertir(e);
  EXPECT_TRUE(Contient(ArbreErreurs(e), "service d'affectation indisponible"));
}

}  // namespace formes_relations
}  // namespace tessaron
