// The establishments, their kinds and the base's establishments on a small
// school: the address made on its first field, the model's contact record
// never shared, the deletion refused while a base establishment points to
// the establishment and its cascade in order, the in-process check, the
// creation of a base establishment by national number, the export
// destinations and the credentials (administrators only, checked, never
// traced), the merge's calls and its refusals, the divisions' transfer,
// and the kinds' deletion.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/systeme/TraceSimple.h"
#include "school/interfaces/life/ServiceSco_RelationEtablissementLV1.h"
#include "school/interfaces/life/ServiceSco_RelationOptionEtablissement.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationEtablissement.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_RelationProfesseurEtablissementVS.h"
#include "school/interfaces/settings/ServiceSco_InformationBase.h"
#include "school/interfaces/structure/ServiceSco_Classe.h"
#include "school/interfaces/structure/ServiceSco_Departement.h"
#include "school/interfaces/structure/ServiceSco_DivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/interfaces/structure/ServiceSco_EtablissementBase.h"
#include "school/interfaces/structure/ServiceSco_GenreEtablissement.h"
#include "school/interfaces/structure/ServiceSco_GroupeGEP.h"
#include "school/interfaces/structure/ServiceSco_MatiereGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeDivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_Ville.h"
#include "school/model/grading/TablesScoHistoriques.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TablesScoEleves.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_RelationProfesseurEtablissementVS.h"
#include "school/model/structure/TableSco_Departement.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_GenreEtablissement.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_ProfesseurGEP.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_Ville.h"
#include "school/structure/DestinationsExport.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {

// Declared in tessaron itself, outside the nested test namespace, so that they name that
// namespace's functions. Their results are handed to TAppelantDistant, which plays a remote
// caller.
const TDeclarationService& DeclarationServiceEtablissementBase();
const TDeclarationService& DeclarationServiceIntegriteEtablissement();
const TDeclarationService& DeclarationServiceDivisionGEP();

namespace essai_etablissements {

using essai::Refus;
using essai_structure::TConnexion;
using essai_structure::TDouble;

// Contact records written in their table; each call noted.
class TCoordonneesEssai : public TDouble, public TNonApplicable_IServiceCoordonnees {
 public:
  TS_CLASSE(TCoordonneesEssai, TDouble)
  TS_INTERFACES(IServiceCoordonnees)
  using TDouble::TDouble;
  // The call is noted before the row is written. A test that puts the same text in the journal's
  // Echecs has the call refused at that point, with the table still untouched. The other doubles
  // that write in tables keep this order too.
  void CreerSurModele(TypeCoordonnees& c, uint32_t& n) override {
    J->Noter("Coordonnees.CreerSurModele " + VersUtf8(c.Adresse1));
    n = B->XiCoordonnees()->CreerArticle(c);
  }
  void ModifierSurModele(uint32_t n, TypeCoordonnees& c) override {
    J->Noter("Coordonnees.ModifierSurModele " + N(n));
    B->XiCoordonnees()->Modifier(n, c);
  }
  // Reads the whole record, changes one field and writes it back, so the other fields of the
  // contact record keep their values.
  void ModifierAdresse1(uint32_t n, const UString& v) override {
    J->Noter("Coordonnees.ModifierAdresse1 " + N(n) + " " + VersUtf8(v));
    TypeCoordonnees c = B->XiCoordonnees()->Article(n);
    c.Adresse1 = v;
    B->XiCoordonnees()->Modifier(n, c);
  }
  // Noted without being written: a test can check that the call was made, but will not find the
  // number in the table.
  void ModifierTelephonePortable(uint32_t n, const TypeTelephonePortable& t) override {
    J->Noter("Coordonnees.ModifierTelephonePortable " + N(n) + " " + VersUtf8(t.Numero));
  }
  // ACorr ends the entry as 0 or 1, which lets a test see the flag the service passed. The record
  // itself is not changed.
  void ModifierEmail(uint32_t n, const UString& v, bool ACorr) override {
    J->Noter("Coordonnees.ModifierEmail " + N(n) + " " + VersUtf8(v) + " " + N(ACorr));
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Coordonnees.Supprimer " + N(n));
    B->XiCoordonnees()->Supprimer(n);
  }
  // Writes one entry per contact record, not one per call, with the new town last. An empty list
  // therefore leaves no trace in the journal. The null result reports nothing for the single
  // elements.
  IPtr<IResultat> ModifierNumeroVilleTableau(std::span<const uint32_t> t, uint32_t v,
                                             const TypeOptionOperationTableau&) override {
    for (uint32_t n : t) {
      J->Noter("Coordonnees.ModifierNumeroVille " + N(n) + " " + N(v));
      TypeCoordonnees c = B->XiCoordonnees()->Article(n);
      c.NumeroVille = v;
      B->XiCoordonnees()->Modifier(n, c);
    }
    return nullptr;
  }
  // Same form as for the towns; a department of 0 detaches the record from its department.
  IPtr<IResultat> ModifierNumeroDepartementTableau(std::span<const uint32_t> t, uint32_t d,
                                                   const TypeOptionOperationTableau&) override {
    for (uint32_t n : t) {
      J->Noter("Coordonnees.ModifierNumeroDepartement " + N(n) + " " + N(d));
      TypeCoordonnees c = B->XiCoordonnees()->Article(n);
      c.NumeroDepartement = d;
      B->XiCoordonnees()->Modifier(n, c);
    }
    return nullptr;
  }
};

// Group-division relations deleted in their table.
class TRelationsGroupeDivisionEssai : public TDouble,
                                      public TNonApplicable_IServiceRelationGroupeDivisionGEP {
 public:
  TS_CLASSE(TRelationsGroupeDivisionEssai, TDouble)
  TS_INTERFACES(IServiceRelationGroupeDivisionGEP)
  using TDouble::TDouble;
  // The entry holds the number of relations rather than their list. The rows really go, so tests
  // can count what is left in the table.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    J->Noter("RelationGroupeDivision.SupprimerTableau " + N(uint32_t(t.size())));
    for (uint32_t n : t) B->XiRelationGroupeDivisionGEP()->Supprimer(n);
    return nullptr;
  }
};

// Pupils: the division names cleared, noted.
class TElevesDivisionEssai : public TDouble, public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TElevesDivisionEssai, TDouble)
  TS_INTERFACES(IServiceEleve)
  using TDouble::TDouble;
  // One entry for the whole call, with the name in quotes so that an empty one stays visible:
  // clearing the name of pupil 12 gives "Eleve.ModifierNomDivisionGEPTableau '' 12". The pupils'
  // rows are not changed.
  IPtr<IResultat> ModifierNomDivisionGEPTableau(std::span<const uint32_t> t, const UString& ANom,
                                                const TypeOptionOperationTableau&) override {
    std::string s = "Eleve.ModifierNomDivisionGEPTableau '" + VersUtf8(ANom) + "'";
    for (uint32_t n : t) s += " " + N(n);
    J->Noter(s);
    return nullptr;
  }
};

// Towns written in their table.
class TVillesEssai : public TDouble, public TNonApplicable_IServiceVille {
 public:
  TS_CLASSE(TVillesEssai, TDouble)
  TS_INTERFACES(IServiceVille)
  using TDouble::TDouble;
  // The town's row is really rewritten, with 0 as the department when the town is left without
  // one.
  void ModifierDepartement(uint32_t n, uint32_t d) override {
    J->Noter("Ville.ModifierDepartement " + N(n) + " " + N(d));
    TypeVille v = B->XiVille()->Article(n);
    v.NumeroDepartement = d;
    B->XiVille()->Modifier(n, v);
  }
  // Deletes the row through its table, so the table's own refusals still apply if something names
  // the town.
  void Supprimer(uint32_t n) override {
    J->Noter("Ville.Supprimer " + N(n));
    B->XiVille()->Supprimer(n);
  }
};

// The relations of an establishment: each deletion noted and made in the
// table.
class TRelationsEssai : public TDouble {
 public:
  // Common part of the relation doubles. A derived class gives the prefix of its journal entries
  // and its table, then sends its interface's deletions to Un or Tous.
  TS_CLASSE(TRelationsEssai, TDouble)
  TRelationsEssai(TBaseXiSco* ABase, essai_structure::TJournal* AJournal, std::string ANom,
                  TXiClientServeur_* ATable)
      : TDouble(ABase, AJournal), FNom(std::move(ANom)), FTable(ATable) {}

 protected:
  // Notes a single deletion under a text of its own, so the journal tells whether a service
  // deleted row by row or passed a list.
  void Un(uint32_t n) {
    J->Noter(FNom + ".Supprimer " + N(n));
    FTable->Supprimer(n);
  }
  // The whole list goes into one entry before the first row is deleted, so a refused call leaves
  // every row in place. Rows 4 and 7 of the options give "Option.SupprimerTableau 4 7".
  IPtr<IResultat> Tous(std::span<const uint32_t> t) {
    std::string s = FNom + ".SupprimerTableau";
    for (uint32_t n : t) s += " " + N(n);
    J->Noter(s);
    for (uint32_t n : t) FTable->Supprimer(n);
    return nullptr;
  }

 private:
  std::string FNom;
  // Not owned: the table belongs to the base, which must outlive the double.
  TXiClientServeur_* FTable;
};

// Takes both forms of deletion, although the cascade tested below uses the single one for
// orientations.
class TOrientationsEtablissementEssai
    : public TRelationsEssai,
      public TNonApplicable_IServiceRelationOrientationEtablissement {
 public:
  TS_CLASSE(TOrientationsEtablissementEssai, TRelationsEssai)
  TS_INTERFACES(IServiceRelationOrientationEtablissement)
  TOrientationsEtablissementEssai(TBaseXiSco* b, essai_structure::TJournal* j)
      : TRelationsEssai(b, j, "Orientation", b->XiRelationOrientationEtablissement()) {}
  void Supprimer(uint32_t n) override { Un(n); }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return Tous(t);
  }
};
// Derives straight from the interface instead of a TNonApplicable base, so it has to define Creer
// as well.
class TSpecialitesEssai : public TRelationsEssai,
                          public virtual IServiceRelationSpecialiteEtablissement {
 public:
  TS_CLASSE(TSpecialitesEssai, TRelationsEssai)
  TS_INTERFACES(IServiceRelationSpecialiteEtablissement)
  TSpecialitesEssai(TBaseXiSco* b, essai_structure::TJournal* j)
      : TRelationsEssai(b, j, "Specialite", b->XiRelationSpecialiteEtablissement()) {}
  // Creates nothing and gives 0, the number that means no row.
  void Creer(uint32_t, uint32_t, uint32_t& n) override { n = 0; }
  void Supprimer(uint32_t n) override { Un(n); }
};
// The options' relations, with both forms of deletion; the cascade is expected to pass them as a
// list.
class TOptionsEssai : public TRelationsEssai,
                      public TNonApplicable_IServiceRelationOptionEtablissement {
 public:
  TS_CLASSE(TOptionsEssai, TRelationsEssai)
  TS_INTERFACES(IServiceRelationOptionEtablissement)
  TOptionsEssai(TBaseXiSco* b, essai_structure::TJournal* j)
      : TRelationsEssai(b, j, "Option", b->XiRelationOptionEtablissement()) {}
  void Supprimer(uint32_t n) override { Un(n); }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return Tous(t);
  }
};
// Overrides the list deletion alone; the rest of the interface is left to the TNonApplicable base.
class TLV1Essai : public TRelationsEssai, public TNonApplicable_IServiceRelationEtablissementLV1 {
 public:
  TS_CLASSE(TLV1Essai, TRelationsEssai)
  TS_INTERFACES(IServiceRelationEtablissementLV1)
  TLV1Essai(TBaseXiSco* b, essai_structure::TJournal* j)
      : TRelationsEssai(b, j, "LV1", b->XiRelationEtablissementLV1()) {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return Tous(t);
  }
};
// Like the LV1 double, this one takes the list form alone, which is the last call expected of an
// establishment's cascade.
class TProfesseursVSEssai : public TRelationsEssai,
                            public TNonApplicable_IServiceRelationProfesseurEtablissementVS {
 public:
  TS_CLASSE(TProfesseursVSEssai, TRelationsEssai)
  TS_INTERFACES(IServiceRelationProfesseurEtablissementVS)
  TProfesseursVSEssai(TBaseXiSco* b, essai_structure::TJournal* j)
      : TRelationsEssai(b, j, "ProfesseurVS", b->XiRelationProfesseurEtablissementVS()) {}
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    return Tous(t);
  }
};

template <class I, class S>
void Double(essai_structure::TEcoleEssai& E) {
  IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
  // The cast to I* picks the one base through which the object is handed over, since S inherits
  // from more than one class.
  p->SetService(IPtr<IInterface>(static_cast<I*>(Nouveau<S>(&*E.Base, &E.Journal).get())));
  E.Proxies.SetProxy(I::IID, p);
}

// Runs the real services for establishments, base establishments and kinds against doubles of the
// services they call. The journal then shows the calls and their order, while the tables show
// their effect.
class Etablissements : public ::testing::Test {
 protected:
  // The three services are taken before any proxy is replaced. SB therefore stays the real service
  // even when Fusions later puts a double behind its interface.
  Etablissements()
      : S(E.Service<IServiceEtablissement>()),
        SB(E.Service<IServiceEtablissementBase>()),
        SG(E.Service<IServiceGenreEtablissement>()) {
    Double<IServiceCoordonnees, TCoordonneesEssai>(E);
    Double<IServiceVille, TVillesEssai>(E);
    Double<IServiceRelationGroupeDivisionGEP, TRelationsGroupeDivisionEssai>(E);
    Double<IServiceRelationOrientationEtablissement, TOrientationsEtablissementEssai>(E);
    Double<IServiceRelationSpecialiteEtablissement, TSpecialitesEssai>(E);
    Double<IServiceRelationOptionEtablissement, TOptionsEssai>(E);
    Double<IServiceRelationEtablissementLV1, TLV1Essai>(E);
    Double<IServiceRelationProfesseurEtablissementVS, TProfesseursVSEssai>(E);
    // The predefined kinds, as the kinds' initial records make them.
    for (auto [o, l] : {std::pair{OCGE_Vide, u""}, std::pair{OCGE_Pre_College, u"COLLEGE"},
                        std::pair{OCGE_Pre_Lycee, u"LYCEE"}}) {
      TypeGenreEtablissement g;
      g.OrigineCreation = o;
      g.Libelle = l;
      const uint32_t n = Tg()->CreerArticle(g);
      // The table must know which row is the empty kind, because establishments whose kind is
      // deleted fall back to it.
      if (o == OCGE_Vide) Tg()->SetNumeroGenreEtablissementVide(n);
    }
    // A base has its default header, which new rows take.
    if (E.Base->XiEntete()->NumeroEnteteParDefaut() == 0)
      E.Base->XiEntete()->SetNumeroEnteteParDefaut(
          Tb()->Article(Principal()).NumeroEnteteParDefaut);
    // Drops whatever the set-up noted, because several tests compare the whole journal with an
    // exact list.
    E.Journal.Appels.clear();
  }
  // The services are released while E is still alive. The export root is set by a free function
  // and so is not tied to the fixture; without the reset, a root set by one test would still hold
  // in the next.
  ~Etablissements() override {
    S = nullptr;
    SB = nullptr;
    SG = nullptr;
    DefinirRacineExport({});
  }
  TXiEtablissement* Te() const { return E.Base->XiEtablissement(); }
  TXiEtablissementBase* Tb() const { return E.Base->XiEtablissementBase(); }
  TXiGenreEtablissement* Tg() const { return E.Base->XiGenreEtablissement(); }
  // Creates through the service, not the table. Without ARNE the establishment has no national
  // number. The number stays 0 unless the service fills it.
  uint32_t Creer(const char16_t* ANom, const char16_t* ARNE = u"") {
    uint32_t n = 0;
    S->Creer(ANom, ARNE, {}, n);
    return n;
  }
  uint32_t Principal() const { return Tb()->GetNumeroEtablissementPrincipal(); }
  // A row of ATable naming establishment e, its other references completed.
  template <class T>
  uint32_t Relation(TXiClientServeur<T>* ATable, uint32_t e) {
    // The table's default values come first and the establishment after them, so that the defaults
    // cannot overwrite e. The new row's number is returned for the expected journal entries.
    T r;
    ATable->ValeursParDefaut(r);
    r.NumeroEtablissement = e;
    return E.Refs.Creer(ATable, r);
  }

  // Has to stay the first member: the services below are initialised from it, and members are
  // built in the order of their declaration.
  essai_structure::TEcoleEssai E;
  IPtr<IServiceEtablissement> S;
  IPtr<IServiceEtablissementBase> SB;
  IPtr<IServiceGenreEtablissement> SG;
};

TEST_F(Etablissements, LaPremiereLigneDAdresseCreeLesCoordonneesLaSuivanteLesModifie) {
  const uint32_t e = Creer(u"Collège Nord");
  // Zero means that the establishment has no contact record. This is the state in which the first
  // address line must create one.
  ASSERT_EQ(Te()->Article(e).NumeroCoordonnees, 0u);
  S->ModifierAdresse1(e, u"1 rue Haute");
  const uint32_t c = Te()->Article(e).NumeroCoordonnees;
  ASSERT_NE(c, 0u);
  TypeCoordonnees d;
  // The new record has to start from the table's default values, not from an empty structure; the
  // paper mail flag is compared to prove it.
  E.Base->XiCoordonnees()->ValeursParDefaut(d);
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(c).Adresse1, u"1 rue Haute");
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(c).CourrierPapierAutorise, d.CourrierPapierAutorise);
  S->ModifierAdresse1(e, u"2 rue Basse");
  EXPECT_EQ(Te()->Article(e).NumeroCoordonnees, c);
  // Still one record after two address lines: the second changed the first one's record instead of
  // adding another.
  EXPECT_EQ(E.Base->XiCoordonnees()->NbArticles(), 1);
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(c).Adresse1, u"2 rue Basse");
  // The first line goes through CreerSurModele, already filled in, and the second through
  // ModifierAdresse1 on the record then known.
  EXPECT_EQ(E.Journal.Appels, (std::vector<std::string>{"Coordonnees.CreerSurModele 1 rue Haute",
                                                        "Coordonnees.ModifierAdresse1 " +
                                                            std::to_string(c) + " 2 rue Basse"}));
}

// The caller's flag only on the coordinates made for the address; on
// existing ones the flag passed is always true (kept as it is).
TEST_F(Etablissements, LEmailEtSonAutorisation) {
  const uint32_t e = Creer(u"Collège Nord");
  S->ModifierEmail(e, u"a@b.fr", false);
  const std::string c = std::to_string(Te()->Article(e).NumeroCoordonnees);
  // The caller passes false again, but the establishment now has its contact record, so the entry
  // is expected to end with 1 where the first one ended with 0.
  S->ModifierEmail(e, u"c@d.fr", false);
  EXPECT_EQ(E.Journal.De("Coordonnees.ModifierEmail"),
            (std::vector<std::string>{"Coordonnees.ModifierEmail " + c + " a@b.fr 0",
                                      "Coordonnees.ModifierEmail " + c + " c@d.fr 1"}));
}

TEST_F(Etablissements, LesCoordonneesDUnModeleNeSontJamaisPartagees) {
  const uint32_t e = Creer(u"Collège Nord");
  S->ModifierAdresse1(e, u"1 rue Haute");
  const uint32_t c = Te()->Article(e).NumeroCoordonnees;
  // The model still carries the contact number c of its source. If the copy kept it, two
  // establishments would share one record, and deleting either would take the other's address
  // away.
  TypeEtablissement m = Te()->Article(e);
  m.NumeroRNE = u"0750009Z";
  m.Nom = u"Copie";
  uint32_t LCopie = 0;
  S->CreerSurModele(m, LCopie);
  EXPECT_EQ(Te()->Article(LCopie).NumeroCoordonnees, 0u);
  m = Te()->Article(e);
  // A model with no contact number must not detach the existing record: the rewrite takes the new
  // name and keeps c.
  m.NumeroCoordonnees = 0;
  m.Nom = u"Collège du Nord";
  S->ModifierSurModele(e, m);
  EXPECT_EQ(Te()->Article(e).Nom, u"Collège du Nord");
  EXPECT_EQ(Te()->Article(e).NumeroCoordonnees, c);
}

// An establishment of the base may not go: nothing of its cascade runs.
TEST_F(Etablissements, LaSuppressionEstRefuseeTantQuUnEtablissementDeLaBaseLeDesigne) {
  const uint32_t e = Tb()->Article(Principal()).NumeroEtablissement;
  // Gives the establishment something the cascade would delete first. The empty journal further
  // down then shows that the refusal came before any step.
  S->ModifierAdresse1(e, u"1 rue Haute");
  E.Journal.Appels.clear();
  EXPECT_NE(Refus([&] { S->Supprimer(e); }).find("établissement de la base"), std::string::npos);
  EXPECT_TRUE(Te()->ArticleExiste(e));
  EXPECT_TRUE(E.Journal.Appels.empty());
  // Set to true beforehand, so that finding false afterwards proves the check wrote its answer.
  bool LEleves = true;
  EXPECT_FALSE(E.Service<IServiceIntegriteEtablissement>()->EstSupprimable(e, LEleves));
  EXPECT_FALSE(LEleves);
}

// Gives the establishment one row in each table the cascade has to treat, then compares the whole
// journal. The order of the expected list is part of the contract.
TEST_F(Etablissements, LaSuppressionEmporteSesRelationsDansLOrdre) {
  const uint32_t e = Creer(u"Lycée Sud", u"0690001A");
  const uint32_t LAutre = Creer(u"Lycée Est");
  S->ModifierAdresse1(e, u"1 rue Haute");
  const uint32_t c = Te()->Article(e).NumeroCoordonnees;
  const uint32_t ro = Relation(E.Base->XiRelationOrientationEtablissement(), e);
  // A relation of another establishment, which must survive: one orientation row is still counted
  // at the end.
  Relation(E.Base->XiRelationOrientationEtablissement(), LAutre);
  const uint32_t rs = Relation(E.Base->XiRelationSpecialiteEtablissement(), e);
  const uint32_t rp = Relation(E.Base->XiRelationOptionEtablissement(), e);
  const uint32_t lv = Relation(E.Base->XiRelationEtablissementLV1(), e);
  const uint32_t oe = Relation(E.Base->XiOrientationEleve(), e);
  const uint32_t h = Relation(E.Base->XiHistorique(), e);
  const uint32_t pv = Relation(E.Base->XiRelationProfesseurEtablissementVS(), e);
  bool LEleves = false;
  IPtr<IServiceIntegriteEtablissement> i = E.Service<IServiceIntegriteEtablissement>();
  // The check says no because rows still name the establishment, and the flag tells that pupils
  // are concerned. The deletion below goes through all the same: Supprimer does not stop on this
  // answer, only a base establishment blocks it.
  EXPECT_FALSE(i->EstSupprimable(e, LEleves));
  EXPECT_TRUE(LEleves);  // the history record
  E.Journal.Appels.clear();
  S->Supprimer(e);
  const auto N = [](uint32_t n) { return std::to_string(n); };
  // Contact record first, then the relations. Options, LV1 and teachers go as lists, the others
  // one by one. The pupil's orientation is modified, not deleted, and keeps its row with an
  // establishment of 0.
  EXPECT_EQ(E.Journal.Appels, (std::vector<std::string>{
                                  "Coordonnees.Supprimer " + N(c),
                                  "Orientation.Supprimer " + N(ro),
                                  "Specialite.Supprimer " + N(rs),
                                  "Option.SupprimerTableau " + N(rp),
                                  "LV1.SupprimerTableau " + N(lv),
                                  "OrientationEleve.Modifier " + N(oe),
                                  "Historique.Supprimer " + N(h),
                                  "ProfesseurVS.SupprimerTableau " + N(pv),
                              }));
  EXPECT_FALSE(Te()->ArticleExiste(e));
  EXPECT_EQ(E.Base->XiOrientationEleve()->Article(oe).NumeroEtablissement, 0u);
  EXPECT_EQ(E.Base->XiRelationOrientationEtablissement()->NbArticles(), 1);
  EXPECT_TRUE(i->EstSupprimable(LAutre, LEleves) == false);  // its orientation relation
  EXPECT_FALSE(LEleves);
}

// A failing relation service undoes the whole deletion.
TEST_F(Etablissements, UnEchecDeLaCascadeDefaitToutLaSuppression) {
  const uint32_t e = Creer(u"Lycée Sud");
  S->ModifierAdresse1(e, u"1 rue Haute");
  Relation(E.Base->XiHistorique(), e);
  const std::vector<uint32_t> LHistoriques = E.Base->XiHistorique()->GetNumerosArticles();
  // The text must be exactly the entry the double would note. The history step comes after the
  // contact record's deletion, so part of the cascade is already done when the refusal falls.
  E.Journal.Echecs = {"Historique.Supprimer " + std::to_string(LHistoriques.front())};
  const uint32_t c = Te()->Article(e).NumeroCoordonnees;
  // The double's own message reaches the caller unchanged.
  EXPECT_EQ(Refus([&] { S->Supprimer(e); }), "refusé par le double");
  EXPECT_TRUE(Te()->ArticleExiste(e));
  EXPECT_EQ(Te()->Article(e).NumeroCoordonnees, c);
  // The contact record had already been deleted when the history step failed; finding it again
  // shows that the rollback covers the doubles' writes too.
  EXPECT_TRUE(E.Base->XiCoordonnees()->ArticleExiste(c));
}

// The national number decides: a base establishment created with a known one points to the
// existing establishment, and no new one is added even though the given name differs.
TEST_F(Etablissements, UnEtablissementDeLaBaseRejointLEtablissementDeSonNumeroNational) {
  const uint32_t e = Creer(u"Lycée Sud", u"0690001A");
  const int LAvant = Te()->NbArticles();
  uint32_t b = 0;
  SB->Creer(Et_Secondaire, u"Autre nom", u"0690001A", b);
  EXPECT_EQ(Tb()->Article(b).NumeroEtablissement, e);
  EXPECT_EQ(Tb()->Article(b).Rang, Et_Secondaire);
  EXPECT_EQ(Te()->NbArticles(), LAvant);
  // Without a national number, always a new establishment of that name.
  uint32_t b2 = 0, b3 = 0;
  // An empty number must not count as a match, otherwise the second Annexe would join the first.
  // Both calls give the same name on purpose.
  SB->Creer(Et_Secondaire, u"Annexe", u"", b2);
  SB->Creer(Et_Secondaire, u"Annexe", u"", b3);
  EXPECT_NE(Tb()->Article(b2).NumeroEtablissement, Tb()->Article(b3).NumeroEtablissement);
  EXPECT_EQ(Te()->Article(Tb()->Article(b2).NumeroEtablissement).Nom, u"Annexe");
  // The base record goes alone.
  SB->Supprimer(b);
  // Deleting a base record does not reach the establishment it named, whose own deletion is a
  // separate operation.
  EXPECT_TRUE(Te()->ArticleExiste(e));
}

// --- The merge of base establishments.

TEST_F(Etablissements, UneFusionPasseLeRangPrincipalEtGardeUneDateDeFichiers) {
  // Three merges follow one another on the same base. s2 goes into s1, then p into s1, then s1
  // into s3, so each merge starts from the ranks and dates the previous one left.
  const uint32_t p = Principal();
  uint32_t s1 = 0, s2 = 0;
  SB->Creer(Et_Secondaire, u"Annexe 1", u"", s1);
  SB->Creer(Et_Secondaire, u"Annexe 2", u"", s2);
  // Secondary sources: no rank changes.
  SB->TransfererEtablissementsDansUnEtablissement(s1, std::vector<uint32_t>{s2});
  EXPECT_FALSE(Tb()->ArticleExiste(s2));
  EXPECT_EQ(Tb()->Article(s1).Rang, Et_Secondaire);
  EXPECT_EQ(Tb()->Article(p).Rang, Et_Principal);
  // The principal source hands its rank over, and its files date to a
  // destination without one.
  SB->ModifierDateFichiersSconet(p, 45000);
  SB->TransfererEtablissementsDansUnEtablissement(s1, std::vector<uint32_t>{p});
  EXPECT_FALSE(Tb()->ArticleExiste(p));
  EXPECT_EQ(Tb()->Article(s1).Rang, Et_Principal);
  // s1 had no date of its own, so it takes the 45000 of the deleted principal.
  EXPECT_EQ(Tb()->Article(s1).DateFichiersSconet.Valeur, 45000);
  // A destination's own date stays.
  uint32_t s3 = 0;
  SB->Creer(Et_Secondaire, u"Annexe 3", u"", s3);
  SB->ModifierDateFichiersSconet(s3, 44000);
  // The source's date is the later one, 46000 against 44000, and is still not taken: a destination
  // that already has a date keeps it.
  SB->ModifierDateFichiersSconet(s1, 46000);
  SB->TransfererEtablissementsDansUnEtablissement(s3, std::vector<uint32_t>{s1});
  EXPECT_EQ(Tb()->Article(s3).Rang, Et_Principal);
  EXPECT_EQ(Tb()->Article(s3).DateFichiersSconet.Valeur, 44000);
}

// A step whose service the base lacks (here the national teachers') fails
// and undoes the whole merge, the national group already moved included;
// with no national teacher the group stays moved by the real groups'
// service.
TEST_F(Etablissements, UneFusionRefuseeNeChangeRien) {
  // The source gets a national group, moved early in the merge, and a national teacher, whose step
  // fails afterwards. The group's establishment then tells whether the early move was undone.
  const uint32_t p = Principal();
  uint32_t s1 = 0;
  SB->Creer(Et_Secondaire, u"Annexe", u"", s1);
  TypeGroupeGEP g;
  E.Base->XiGroupeGEP()->ValeursParDefaut(g);
  g.Nom = u"G";
  g.NumeroEtablissementBase = p;
  const uint32_t LGroupe = E.Refs.Creer(E.Base->XiGroupeGEP(), g);
  TypeProfesseurGEP x;
  E.Base->XiProfesseurGEP()->ValeursParDefaut(x);
  x.NumeroIndividu = u"42";
  x.NumeroEtablissementBase = p;
  const uint32_t LProfesseur = E.Refs.Creer(E.Base->XiProfesseurGEP(), x);
  const std::string m =
      Refus([&] { SB->TransfererEtablissementsDansUnEtablissement(s1, std::vector<uint32_t>{p}); });
  EXPECT_NE(m.find("Service non recensé"), std::string::npos) << m;
  EXPECT_TRUE(Tb()->ArticleExiste(p));
  EXPECT_EQ(Tb()->Article(p).Rang, Et_Principal);
  EXPECT_EQ(Tb()->Article(s1).Rang, Et_Secondaire);
  EXPECT_EQ(E.Base->XiGroupeGEP()->Article(LGroupe).NumeroEtablissementBase, p);
  // Once the source has no national teacher, that step has nothing to ask of its service. The same
  // merge now succeeds and the group ends up on s1.
  E.Base->XiProfesseurGEP()->Supprimer(LProfesseur);
  SB->TransfererEtablissementsDansUnEtablissement(s1, std::vector<uint32_t>{p});
  EXPECT_FALSE(Tb()->ArticleExiste(p));
  EXPECT_EQ(E.Base->XiGroupeGEP()->Article(LGroupe).NumeroEtablissementBase, s1);
}

// --- The merge's calls.

// The transfers of the national divisions and of the classes, noted.
class TDivisionsTransfertEssai : public TDouble, public TNonApplicable_IServiceDivisionGEP {
 public:
  // Stands behind the divisions' interface and moves no row, so the merge tests can refuse or
  // order this step by its journal text alone.
  TS_CLASSE(TDivisionsTransfertEssai, TDouble)
  TS_INTERFACES(IServiceDivisionGEP)
  using TDouble::TDouble;
  // The destination comes first in the entry, then the sources in the order received: moving 1
  // into 2 gives "Division.Transferer 2 1".
  void TransfererDEtablissementsVersEtablissement(uint32_t d,
                                                  std::span<const uint32_t> t) override {
    std::string s = "Division.Transferer " + N(d);
    for (uint32_t e : t) s += " " + N(e);
    J->Noter(s);
  }
};
// The same note under the prefix Groupe. Distinct prefixes let the order of the four transfers be
// read from one journal.
class TGroupesTransfertEssai : public TDouble, public TNonApplicable_IServiceGroupeGEP {
 public:
  TS_CLASSE(TGroupesTransfertEssai, TDouble)
  TS_INTERFACES(IServiceGroupeGEP)
  using TDouble::TDouble;
  void TransfererDEtablissementsVersEtablissement(uint32_t d,
                                                  std::span<const uint32_t> t) override {
    std::string s = "Groupe.Transferer " + N(d);
    for (uint32_t e : t) s += " " + N(e);
    J->Noter(s);
  }
};
// The subjects' transfer, noted in the same form; one test refuses this step after two others have
// been accepted.
class TMatieresTransfertEssai : public TDouble, public TNonApplicable_IServiceMatiereGEP {
 public:
  TS_CLASSE(TMatieresTransfertEssai, TDouble)
  TS_INTERFACES(IServiceMatiereGEP)
  using TDouble::TDouble;
  void TransfererDEtablissementsVersEtablissement(uint32_t d,
                                                  std::span<const uint32_t> t) override {
    std::string s = "Matiere.Transferer " + N(d);
    for (uint32_t e : t) s += " " + N(e);
    J->Noter(s);
  }
};
// The classes' transfer, the last of the four before the merge turns to the ranks.
class TClassesTransfertEssai : public TDouble, public TNonApplicable_IServiceClasse {
 public:
  TS_CLASSE(TClassesTransfertEssai, TDouble)
  TS_INTERFACES(IServiceClasse)
  using TDouble::TDouble;
  void TransfererDEtablissementsVersEtablissement(uint32_t d,
                                                  std::span<const uint32_t> t) override {
    std::string s = "Classe.Transferer " + N(d);
    for (uint32_t e : t) s += " " + N(e);
    J->Noter(s);
  }
};
class TInformationBaseEssai : public TDouble, public TNonApplicable_IServiceInformationBase {
 public:
  TS_CLASSE(TInformationBaseEssai, TDouble)
  TS_INTERFACES(IServiceInformationBase)
  using TDouble::TDouble;
  void CreerSurModele(TypeInformationBase&, uint32_t& n) override { n = 0; }
  // The kind of operation is noted as its integer value, and expected entries convert the
  // enumerator in the same way. No row is made, hence the number 0.
  void Creer(const TypeInfoBaseOperation& o, uint32_t& n) override {
    J->Noter("Information.Creer " + std::to_string(int(o)));
    n = 0;
  }
};
// The base establishments' calls the merge makes on itself: noted, then
// made by the real service.
class TEtablissementsBaseEssai : public TDouble, public TNonApplicable_IServiceEtablissementBase {
 public:
  TS_CLASSE(TEtablissementsBaseEssai, TDouble)
  TS_INTERFACES(IServiceEtablissementBase)
  TEtablissementsBaseEssai(TBaseXiSco* b, essai_structure::TJournal* j,
                           IPtr<IServiceEtablissementBase> AReel)
      : TDouble(b, j), FReel(std::move(AReel)) {}
  // The rank is noted as an integer, where the expected entries have 1 for the secondary rank and
  // 0 for the principal one. The entry comes before the real call, so a refused step changes
  // nothing.
  void ModifierRang(uint32_t n, const TypeRangEtablissement& r) override {
    J->Noter("Base.ModifierRang " + N(n) + " " + std::to_string(int(r)));
    FReel->ModifierRang(n, r);
  }
  // The date is left out of the entry, so tests read its value from the table.
  void ModifierDateFichiersSconet(uint32_t n, TDateTime d) override {
    J->Noter("Base.ModifierDateFichiersSconet " + N(n));
    FReel->ModifierDateFichiersSconet(n, d);
  }
  void Supprimer(uint32_t n) override {
    J->Noter("Base.Supprimer " + N(n));
    FReel->Supprimer(n);
  }

 private:
  // Holds the real service obtained before the proxy was replaced. Asking the school for it again
  // here would give the double itself, and its calls would go round without end.
  IPtr<IServiceEtablissementBase> FReel;
};

// Adds doubles for everything the merge calls, its own interface included. The tests call the real
// service directly through SB, while the calls it makes through the school pass through the
// journal.
class Fusions : public Etablissements {
 protected:
  // The base fixture's constructor has already run, so SB is the real service and can be handed to
  // the double that forwards to it.
  Fusions() {
    Double<IServiceDivisionGEP, TDivisionsTransfertEssai>(E);
    Double<IServiceGroupeGEP, TGroupesTransfertEssai>(E);
    Double<IServiceMatiereGEP, TMatieresTransfertEssai>(E);
    Double<IServiceClasse, TClassesTransfertEssai>(E);
    Double<IServiceInformationBase, TInformationBaseEssai>(E);
    IPtr<IProxyServiceInvocable> p =
        Nouveau<essai_structure::TProxyDouble>(IServiceEtablissementBase::IID);
    p->SetService(IPtr<IInterface>(static_cast<IServiceEtablissementBase*>(
        Nouveau<TEtablissementsBaseEssai>(&*E.Base, &E.Journal, SB).get())));
    E.Proxies.SetProxy(IServiceEtablissementBase::IID, p);
    P = Principal();
    SB->Creer(Et_Secondaire, u"Annexe", u"", D);
    // Gives the source a date while D has none, which makes the copying of the date a visible step
    // of the merge.
    SB->ModifierDateFichiersSconet(P, 45000);
    // Cleared last, after P and D are ready, so that the journal starts with the merge's own first
    // call.
    E.Journal.Appels.clear();
  }
  // Runs before the base fixture's destructor: the double, which keeps a reference to the real
  // service, is taken out while the school is still alive.
  ~Fusions() override { E.Proxies.SetProxy(IServiceEtablissementBase::IID, nullptr); }
  // The merge used by most tests here, always from the principal P into the secondary D.
  void Fusionner() { SB->TransfererEtablissementsDansUnEtablissement(D, std::vector<uint32_t>{P}); }
  static std::string N(uint32_t n) { return std::to_string(n); }
  // The principal source, the secondary destination.
  uint32_t P = 0, D = 0;
};

// The source loses its principal rank before the destination gets it, as the table holds a single
// principal row. The date is copied before the source is deleted, and the information entry closes
// the list.
TEST_F(Fusions, LesAppelsDansLOrdre) {
  Fusionner();
  EXPECT_EQ(
      E.Journal.Appels,
      (std::vector<std::string>{
          "Division.Transferer " + N(D) + " " + N(P), "Groupe.Transferer " + N(D) + " " + N(P),
          "Matiere.Transferer " + N(D) + " " + N(P), "Classe.Transferer " + N(D) + " " + N(P),
          "Base.ModifierRang " + N(P) + " 1", "Base.ModifierRang " + N(D) + " 0",
          "Base.ModifierDateFichiersSconet " + N(D), "Base.Supprimer " + N(P),
          "Information.Creer " + std::to_string(int(IBO_STSFusionDesEtablissements))}));
}

// A refused step undoes every change of the merge, with the step's message;
// each case starts from the same base, which shows it.
TEST_F(Fusions, UneEtapeRefuseeDefaitTout) {
  const std::string LPromotion =
      "Echec de la promotion de l'établissement de destination en établissement principal";
  // A refused transfer lets the double's message through, while the rank and deletion steps
  // replace it with their own. The two rank cases stop on either side of the source's demotion and
  // share one message.
  for (const auto& [LEchec, LMessage] : std::vector<std::pair<std::string, std::string>>{
           {"Division.Transferer " + N(D) + " " + N(P), "refusé par le double"},
           {"Matiere.Transferer " + N(D) + " " + N(P), "refusé par le double"},
           {"Base.ModifierRang " + N(P) + " 1", LPromotion},
           {"Base.ModifierRang " + N(D) + " 0", LPromotion},
           {"Base.Supprimer " + N(P),
            "Etablissement source non supprimé après transfert de ses informations vers un autre "
            "établissement"},
       }) {
    SCOPED_TRACE(LEchec);
    // Replaces the previous case's refusal, so a single step fails in each pass.
    E.Journal.Echecs = {LEchec};
    EXPECT_EQ(Refus([&] { Fusionner(); }), LMessage);
    // Stops the test if P is gone, because the reads below and the following cases need it.
    ASSERT_TRUE(Tb()->ArticleExiste(P));
    EXPECT_EQ(Tb()->Article(P).Rang, Et_Principal);
    EXPECT_EQ(Tb()->Article(D).Rang, Et_Secondaire);
    // D had no date before the merge, so 0 shows that the copied date was undone or not reached.
    EXPECT_EQ(Tb()->Article(D).DateFichiersSconet.Valeur, 0);
  }
}

// The files date is a convenience, the journal entry comes after the
// commit: neither failing undoes the merge.
TEST_F(Fusions, UneDateNonCopieeOuUneEntreeDeJournalEnEchecLaissentLaFusion) {
  // The date's copy is refused before the real service is called. D therefore stays at 0, yet it
  // becomes principal and P goes.
  E.Journal.Echecs = {"Base.ModifierDateFichiersSconet " + N(D)};
  Fusionner();
  EXPECT_FALSE(Tb()->ArticleExiste(P));
  EXPECT_EQ(Tb()->Article(D).Rang, Et_Principal);
  EXPECT_EQ(Tb()->Article(D).DateFichiersSconet.Valeur, 0);
  uint32_t s = 0;
  SB->Creer(Et_Secondaire, u"Annexe 2", u"", s);
  E.Journal.Echecs = {"Information.Creer " + std::to_string(int(IBO_STSFusionDesEtablissements))};
  // D, now principal, is the source of the second merge. Its 46000 must reach s although the
  // information entry is refused at the end.
  SB->ModifierDateFichiersSconet(D, 46000);
  SB->TransfererEtablissementsDansUnEtablissement(s, std::vector<uint32_t>{D});
  EXPECT_FALSE(Tb()->ArticleExiste(D));
  EXPECT_EQ(Tb()->Article(s).Rang, Et_Principal);
  EXPECT_EQ(Tb()->Article(s).DateFichiersSconet.Valeur, 46000);
}

// The table holds one principal row, so two principal sources come only
// as the principal listed twice: one promotion, one deletion.
TEST_F(Fusions, LaSourcePrincipaleDeuxFoisUnePromotion) {
  // P is listed twice. De keeps the entries that start with "Base.", because the transfers'
  // entries would list the source twice and are not the point here.
  SB->TransfererEtablissementsDansUnEtablissement(D, std::vector<uint32_t>{P, P});
  EXPECT_EQ(E.Journal.De("Base."),
            (std::vector<std::string>{
                "Base.ModifierRang " + N(P) + " 1", "Base.ModifierRang " + N(D) + " 0",
                "Base.ModifierDateFichiersSconet " + N(D), "Base.Supprimer " + N(P)}));
  EXPECT_FALSE(Tb()->ArticleExiste(P));
  EXPECT_EQ(Tb()->Article(D).Rang, Et_Principal);
}

// --- The export destinations.

class Destinations : public Etablissements {
 protected:
  // Lays out the root on disk with a real folder, mv, and a link, lien, that lies under the root
  // by name but leads to a folder outside it.
  Destinations() {
    // The test's name is part of the folder's name, so two tests of this fixture do not share a
    // root.
    Racine = std::filesystem::temp_directory_path() /
             ("exports-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Racine / "mv");
    Dehors = Racine.parent_path() / (Racine.filename().string() + "-dehors");
    std::filesystem::create_directories(Dehors);
    std::filesystem::create_symlink(Dehors, Racine / "lien");
    // Set once the folders exist. From here on, the folders accepted are those of this root.
    DefinirRacineExport(U(Racine.string()));
    b = Principal();
  }
  ~Destinations() override {
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do. It removes the link without following it, so Dehors needs its own call.
    std::error_code e;
    std::filesystem::remove_all(Racine, e);
    std::filesystem::remove_all(Dehors, e);
  }
  std::filesystem::path Racine, Dehors;
  uint32_t b = 0;
};

TEST_F(Destinations, UnDossierHorsDeLaRacineEstRefuseEtRienNeChange) {
  const std::string r = Racine.string();
  struct TCas {
    std::string Dossier;
    bool Accepte;
  };
  // From the root r, r/mv/../../x climbs twice and ends beside r. r-voisin begins with the root's
  // text without being inside it, so comparing prefixes is not enough. lien passes by name and
  // fails once the link is followed. An empty path is accepted, as it names no folder.
  for (const TCas& c : std::vector<TCas>{{r + "/mv", true},
                                         {"mv", true},
                                         {r, true},
                                         {"", true},
                                         {r + "/../", false},
                                         {r + "/mv/../../x", false},
                                         {"../x", false},
                                         {r + "-voisin/mv", false},
                                         {"/etc", false},
                                         {"lien/mv", false},
                                         {r + "/lien", false},
                                         {"C:\\exports", false}}) {
    SCOPED_TRACE(c.Dossier);
    const UString d = U(c.Dossier);
    // Copied for each case, because the accepted ones before it have already changed the row.
    const TypeEtablissementBase LAvant = Tb()->Article(b);
    // The same folder goes through the three ways of storing one: the school-life export, the ENT
    // folder alone, and the whole ENT settings.
    for (int LOperation = 0; LOperation < 3; ++LOperation) {
      const std::string m = Refus([&] {
        if (LOperation == 0) SB->ModifierCheminExportMalVero(b, d);
        if (LOperation == 1) SB->ModifierCheminExportSocleEnt(b, d);
        if (LOperation == 2) {
          TypeExportationSocleEnt x;
          x.CheminExportationSocleEnt = d;
          SB->ModifierExportationSocleEnt(b, x);
        }
      });
      if (c.Accepte) {
        EXPECT_EQ(m, "(rien)");
      } else {
        EXPECT_NE(m.find("dossier"), std::string::npos) << m;
        // A refusal must come before the write, so both settings are compared with their values
        // before the call.
        EXPECT_EQ(Tb()->Article(b).CheminExportationMalvero, LAvant.CheminExportationMalvero);
        EXPECT_EQ(Tb()->Article(b).ExportationSocleENT, LAvant.ExportationSocleENT);
      }
    }
  }
  // Stored in its canonical form, under the root.
  SB->ModifierCheminExportMalVero(b, u"mv");
  // The relative "mv" given by the caller is stored as the full path under the root, which shows
  // what relative paths are resolved against.
  EXPECT_EQ(VersUtf8(Tb()->Article(b).CheminExportationMalvero), (Racine / "mv").string());
}

// Takes the root away and tries a folder that exists and was accepted under it: no root means no
// folder, not any folder. The empty path still passes, so a setting can be cleared.
TEST_F(Destinations, SansRacineAucunDossierNEstAccepte) {
  DefinirRacineExport({});
  EXPECT_NE(Refus([&] {
              SB->ModifierCheminExportMalVero(b, U((Racine / "mv").string()));
            }).find("Aucun dossier"),
            std::string::npos);
  SB->ModifierCheminExportMalVero(b, u"");
  EXPECT_EQ(Tb()->Article(b).CheminExportationMalvero, u"");
}

TEST_F(Destinations, SeuleUneAdresseHttpsEstAcceptee) {
  struct TCas {
    const char16_t* Adresse;
    bool Accepte;
  };
  for (const TCas& c : std::vector<TCas>{{u"https://ent.example/depot", true},
                                         {u"HTTPS://ent.example", true},
                                         {u"http://localhost:8080/x", true},
                                         {u"http://127.0.0.1/x", true},
                                         {u"http://[::1]:90/x", true},
                                         {u"http://ent.example/depot", false},
                                         {u"http://127.0.0.1.evil.example/x", false},
                                         {u"http://localhost.evil.example/x", false},
                                         {u"http://user@ent.example/x", false},
                                         {u"ftp://ent.example", false},
                                         {u"https://", false},
                                         {u"ent.example", false}}) {
    SCOPED_TRACE(VersUtf8(c.Adresse));
    const TypeEtablissementBase LAvant = Tb()->Article(b);
    TypeExportationSocleEnt x;
    x.SocleEntDestination = TSED_Url;
    x.UrlExportationSocleEnt = c.Adresse;
    const std::string m = Refus([&] { SB->ModifierExportationSocleEnt(b, x); });
    // True on both sides or false on both: "(rien)" must come back exactly for the accepted
    // addresses.
    EXPECT_EQ(m == "(rien)", c.Accepte) << m;
    if (!c.Accepte) {
      EXPECT_EQ(Tb()->Article(b).ExportationSocleENT, LAvant.ExportationSocleENT);
    }
  }
  // The school-life export takes an address as well as a folder.
  EXPECT_NE(Refus([&] { SB->ModifierCheminExportMalVero(b, u"http://mv.example/ws"); }), "(rien)");
  // An https address is stored as given, not turned into a path under the root.
  SB->ModifierCheminExportMalVero(b, u"https://mv.example/ws");
  EXPECT_EQ(Tb()->Article(b).CheminExportationMalvero, u"https://mv.example/ws");
}

// Every setting of where personal data goes, and the credentials: refused
// to a user who may modify the base, run for an administrator.
TEST_F(Destinations, LesReglagesDesDonneesPersonnellesSontReservesALAdministrateur) {
  // Remote callers name rows by their identifier, whereas the direct calls through SB elsewhere
  // take the row number b.
  const uint32_t LIdent = Tb()->GetIdent(b);
  TypeMotDePasseChiffre LMotDePasse;
  LMotDePasse.FModeComparaison = 7;
  const std::vector<uint8_t> LCertificat{1, 2, 3};
  TypeExportationSocleEnt x;
  // The partner 4 and the address set here are overridden by later calls of the list, which set
  // the partner 3 and a folder. The final state thus shows that the calls took effect in order.
  x.SocleEntPartenaire = 4;
  x.UrlExportationSocleEnt = u"https://ent.example/a";
  // The same list serves both users, so a setter added here is checked for its refusal and for its
  // success. The order matters to the values read at the end.
  const std::vector<std::function<void(IServiceEtablissementBase*)>> LAppels = {
      [&](auto* s) { s->ModifierCheminExportMalVero(LIdent, u"mv"); },
      [&](auto* s) { s->ModifierExportationSocleEnt(LIdent, x); },
      [&](auto* s) { s->ModifierCheminExportSocleEnt(LIdent, u"mv"); },
      [&](auto* s) { s->ModifierSocleEntPartenaire(LIdent, 3); },
      [&](auto* s) { s->ModifierNumeroHebergement(LIdent, u"H42"); },
      [&](auto* s) { s->ModifierMotDePasseSynchroSconet(LIdent, LMotDePasse); },
      [&](auto* s) {
        s->ModifierInfosSynchroSconet(LIdent, LCertificat, LMotDePasse, u"REF-CLIENT-4711");
      },
      [&](auto* s) {
        // With no source there is nothing to merge, so the administrator's pass tests the right to
        // call without deleting b.
        s->TransfererEtablissementsDansUnEtablissement(LIdent, std::vector<uint32_t>{});
      },
  };
  const TypeEtablissementBase LAvant = Tb()->Article(b);
  {
    // The block ends this caller's connection before the administrator's is opened.
    essai_structure::TAppelantDistant<IServiceEtablissementBase> c(
        E, DeclarationServiceEtablissementBase(), TConnexion::Modification);
    for (size_t i = 0; i < LAppels.size(); ++i) {
      // The list holds unnamed functions, so the failure message prints the index to tell which
      // one was not refused.
      const std::string m = Refus([&] { LAppels[i](c.operator->().get()); });
      EXPECT_NE(m.find("refusé"), std::string::npos) << i << " " << m;
    }
    EXPECT_TRUE(Tb()->Article(b).ExportationSocleENT == LAvant.ExportationSocleENT);
    EXPECT_EQ(Tb()->Article(b).NumeroHebergement, LAvant.NumeroHebergement);
    EXPECT_EQ(Tb()->Article(b).ReferenceClient, LAvant.ReferenceClient);
    // A plain setter stays open to that user.
    c->ModifierSensible(LIdent, true);
    EXPECT_TRUE(Tb()->Article(b).Sensible);
  }
  essai_structure::TAppelantDistant<IServiceEtablissementBase> c(
      E, DeclarationServiceEtablissementBase(), TConnexion::Administrateur);
  for (const auto& LAppel : LAppels) LAppel(c.operator->().get());
  const TypeEtablissementBase& r = Tb()->Article(b);
  EXPECT_EQ(r.NumeroHebergement, u"H42");
  EXPECT_EQ(r.ReferenceClient, u"REF-CLIENT-4711");
  EXPECT_EQ(r.CertificatSynchroSconetChiffre, LCertificat);
  EXPECT_EQ(r.MotDePasseSynchroSconet.FModeComparaison, 7u);
  // 3, not the 4 of the whole settings: the partner's own setter ran after them.
  EXPECT_EQ(r.ExportationSocleENT.SocleEntPartenaire, 3);
  EXPECT_EQ(r.ExportationSocleENT.SocleEntDestination, TSED_Chemin);
  // The folder's setter switched the destination to a folder and stored the relative "mv" under
  // the root.
  EXPECT_EQ(VersUtf8(r.ExportationSocleENT.CheminExportationSocleEnt), (Racine / "mv").string());
}

// The network trace at its highest level holds none of the credentials.
TEST_F(Destinations, LesIdentifiantsDeSynchronisationNeSontJamaisTraces) {
  const std::filesystem::path f = Racine / "trace.txt";
  // Opens the network trace in a file and raises it to level 10, the most detailed used here, so
  // that whatever the calls would write is there to be searched.
  TTraceSimple t(KTraceReseau, U(f.string()), false, 10, false);
  t.Activer(10);
  const uint32_t LIdent = Tb()->GetIdent(b);
  TypeMotDePasseChiffre LMotDePasse;
  // 0x5A is the letter Z in ASCII. A run of it would show as ZZZ if the bytes were traced raw and
  // as 5A5A5A in hexadecimal, which are the two texts searched for below.
  LMotDePasse.FValeurChiffree.assign(28, 0x5A);
  {
    // The remote caller is closed at the end of the block, before the file is read.
    essai_structure::TAppelantDistant<IServiceEtablissementBase> c(
        E, DeclarationServiceEtablissementBase(), TConnexion::Administrateur);
    c->ModifierInfosSynchroSconet(LIdent, std::vector<uint8_t>{0x5A, 0x5A, 0x5A}, LMotDePasse,
                                  u"REF-CLIENT-4711");
    c->ModifierMotDePasseSynchroSconet(LIdent, LMotDePasse);
  }
  SB->ModifierInfosSynchroSconet(b, std::vector<uint8_t>{0x5A}, LMotDePasse, u"REF-CLIENT-4711");
  // Proves that the credentials did reach the row: their absence from the trace would mean nothing
  // if the calls had not been made.
  EXPECT_EQ(Tb()->Article(b).ReferenceClient, u"REF-CLIENT-4711");
  std::ifstream LFichier(f);
  std::stringstream LTexte;
  LTexte << LFichier.rdbuf();
  EXPECT_EQ(LTexte.str().find("REF-CLIENT-4711"), std::string::npos);
  EXPECT_EQ(LTexte.str().find("ZZZ"), std::string::npos);
  EXPECT_EQ(LTexte.str().find("5A5A5A"), std::string::npos);
}

// --- The departments.

TEST_F(Etablissements, UnDepartementSupprimeFondSesVillesDansLeursHomonymes) {
  IPtr<IServiceDepartement> d = E.Service<IServiceDepartement>();
  uint32_t P = 0;
  // The creation trims the code and pads it to three characters, " 69 " becoming "069".
  // ModifierCode stores "69" as it is given.
  d->Creer(u" 69 ", u"Rhône", P);
  EXPECT_EQ(E.Base->XiDepartement()->Article(P).Code, u"069");
  d->ModifierCode(P, u"69");
  EXPECT_EQ(E.Base->XiDepartement()->Article(P).Code, u"69");
  // Writes the town straight into its table, so no call is noted and the homonym can be given no
  // department.
  auto Ville = [&](const char16_t* ANom, uint32_t ADepartement) {
    TypeVille v;
    v.Libelle = ANom;
    v.NumeroDepartement = ADepartement;
    return E.Base->XiVille()->CreerArticle(v);
  };
  // Two towns of the department, of which only Lyon has a namesake without department. That
  // namesake is the row the department's Lyon has to merge into.
  const uint32_t LLyon = Ville(u"Lyon", P), LBron = Ville(u"Bron", P),
                 LHomonyme = Ville(u"Lyon", 0);
  TypeCoordonnees c;
  E.Base->XiCoordonnees()->ValeursParDefaut(c);
  c.NumeroVille = LLyon;
  c.NumeroDepartement = P;
  const uint32_t LAdresse = E.Base->XiCoordonnees()->CreerArticle(c);
  E.Journal.Appels.clear();
  // Lyon's address moves to the namesake, and only then can the town be deleted. Bron has no
  // namesake, so it stays with a department of 0. The address loses its own department last,
  // before the department's row goes.
  d->Supprimer(P);
  const auto N = [](uint32_t n) { return std::to_string(n); };
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<std::string>{
                "Coordonnees.ModifierNumeroVille " + N(LAdresse) + " " + N(LHomonyme),
                "Ville.Supprimer " + N(LLyon),
                "Ville.ModifierDepartement " + N(LBron) + " 0",
                "Coordonnees.ModifierNumeroDepartement " + N(LAdresse) + " 0",
            }));
  EXPECT_FALSE(E.Base->XiDepartement()->ArticleExiste(P));
  EXPECT_EQ(E.Base->XiCoordonnees()->Article(LAdresse).NumeroVille, LHomonyme);
}

// --- The national divisions.

class Divisions : public Etablissements {
 protected:
  // APartie marks the row as a part of a division; the link to its division is a separate
  // relation, made by PartieDe.
  uint32_t Division(const char16_t* ANom, bool APartie) {
    TypeDivisionGEP d;
    E.Base->XiDivisionGEP()->ValeursParDefaut(d);
    d.Nom = ANom;
    d.Partie = APartie;
    d.NumeroEtablissementBase = Principal();
    return E.Refs.Creer(E.Base->XiDivisionGEP(), d);
  }
  // The relation holds the division in NumeroGroupe and its part in NumeroDivision. The order of
  // the arguments matters, as swapping them would make the part the owner.
  void PartieDe(uint32_t ADivision, uint32_t APartie) {
    TypeRelationGroupeDivisionGEP r;
    r.GenreRelationRessourceGEP = tgr_ClassePartie;
    r.NumeroGroupe = ADivision;
    r.NumeroDivision = APartie;
    E.Base->XiRelationGroupeDivisionGEP()->CreerArticle(r);
  }
  TXiDivisionGEP* Td() const { return E.Base->XiDivisionGEP(); }
};

TEST_F(Divisions, UneDivisionEmporteSesPartiesEtSesRelations) {
  IPtr<IServiceDivisionGEP> s = E.Service<IServiceDivisionGEP>();
  const uint32_t d = Division(u"3A", false), p1 = Division(u"3A-1", true),
                 p2 = Division(u"3A-2", true);
  PartieDe(d, p1);
  PartieDe(d, p2);
  // Only the division is named in the call; its two parts are found through the relations.
  s->Supprimer(d, true);
  for (uint32_t n : {d, p1, p2}) EXPECT_FALSE(Td()->ArticleExiste(n));
  EXPECT_EQ(E.Base->XiRelationGroupeDivisionGEP()->NbArticles(), 0);
}

// A part that fails does not fail its division; the relation naming the
// deleted division goes all the same.
TEST_F(Divisions, UnePartieEnEchecNeLaissePasDeRelationVersLaDivision) {
  IPtr<IServiceDivisionGEP> s = E.Service<IServiceDivisionGEP>();
  const uint32_t d = Division(u"4A", false), p = Division(u"4A-1", true);
  PartieDe(d, p);
  // The part's national teaching service has no service yet: it fails.
  TypeServiceGEP g;
  E.Base->XiServiceGEP()->ValeursParDefaut(g);
  // Attaches the teaching service to the part by its kind and number together, as NumeroGroupe
  // alone does not say that a division is meant.
  g.GenreGroupe = EstUneDivisionGEP;
  g.NumeroGroupe = p;
  E.Refs.Creer(E.Base->XiServiceGEP(), g);
  s->Supprimer(d, true);
  EXPECT_FALSE(Td()->ArticleExiste(d));
  // The part is left as a division on its own, without a relation to the row that no longer
  // exists.
  EXPECT_TRUE(Td()->ArticleExiste(p));
  EXPECT_EQ(E.Base->XiRelationGroupeDivisionGEP()->NbArticles(), 0);
}

// The list gives the division before its part. Taken in that order, the division would carry the
// part off and the part's own turn would meet a deleted row.
TEST_F(Divisions, UnTableauSupprimeLesPartiesDAbord) {
  IPtr<IServiceDivisionGEP> s = E.Service<IServiceDivisionGEP>();
  const uint32_t d = Division(u"5A", false), p = Division(u"5A-1", true);
  PartieDe(d, p);
  // The part first, then its division: nothing fails, nothing is left.
  IPtr<IResultat> r = s->SupprimerTableau(std::vector<uint32_t>{d, p}, true, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Td()->ArticleExiste(d));
  EXPECT_FALSE(Td()->ArticleExiste(p));
  // A null result and a result without error both mean success.
  EXPECT_TRUE(!r || !r->EstErreur());
}

// The divisions of the sources move to the destination; one the
// destination already has under its name cannot, and goes. An
// administrator's operation: refused to a user who may modify.
TEST_F(Divisions, LeTransfertDEtablissementsDeplaceOuSupprimeLesDivisions) {
  uint32_t LDest = 0;
  SB->Creer(Et_Secondaire, u"Annexe", u"", LDest);
  const uint32_t a = Division(u"3A", false), b = Division(u"3B", false);
  TypeDivisionGEP d = Td()->Article(a);
  // The copy must not bring the original's identifier along; the row is a new one with the name 3A
  // in the destination.
  d.Ident = 0;
  d.NumeroEtablissementBase = LDest;
  const uint32_t LHomonyme = E.Refs.Creer(Td(), d);
  const uint32_t LSource = Principal();
  // Opens a caller with the given right for this one call and returns the refusal's text, or
  // "(rien)". Both establishments are passed by identifier, as a remote caller would do.
  const auto Transferer = [&](TConnexion c) {
    essai_structure::TAppelantDistant<IServiceDivisionGEP> s(E, DeclarationServiceDivisionGEP(), c);
    return Refus([&] {
      s->TransfererDEtablissementsVersEtablissement(Tb()->GetIdent(LDest),
                                                    std::vector<uint32_t>{Tb()->GetIdent(LSource)});
    });
  };
  EXPECT_NE(Transferer(TConnexion::Modification).find("refusé"), std::string::npos);
  // After the refusal the divisions have not moved, so the administrator's call starts from the
  // same state.
  EXPECT_EQ(Td()->Article(b).NumeroEtablissementBase, LSource);
  EXPECT_EQ(Transferer(TConnexion::Administrateur), "(rien)");
  // 3A exists on both sides, so the source's one is deleted and the destination's stays. 3B has no
  // namesake and changes establishment, which leaves the source with no division.
  EXPECT_FALSE(Td()->ArticleExiste(a));
  EXPECT_EQ(Td()->Article(b).NumeroEtablissementBase, LDest);
  EXPECT_EQ(Td()->Article(LHomonyme).NumeroEtablissementBase, LDest);
  EXPECT_TRUE(Td()->ListerParEtablissementBase(LSource).empty());
}

// Only the pupils of the division's base establishment lose its name.
TEST_F(Divisions, LeNomNEstEffaceQueChezLesElevesDeSonEtablissement) {
  IPtr<IServiceDivisionGEP> s = E.Service<IServiceDivisionGEP>();
  const uint32_t d = Division(u"6A", false);
  uint32_t LAutre = 0;
  SB->Creer(Et_Secondaire, u"Annexe", u"", LAutre);
  // Both pupils carry the division name 6A and differ by their base establishment, so a search by
  // name alone would find them both.
  auto Eleve = [&](const char16_t* ANom, uint32_t AEtablissement) {
    TypeEleve e;
    E.Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    e.NomDivisionGEP = u"6A";
    e.NumeroDefautEtablissementBase = AEtablissement;
    return E.Refs.Creer(E.Base->XiEleve(), e);
  };
  const uint32_t e1 = Eleve(u"Martin", Principal());
  Eleve(u"Durand", LAutre);
  // This double is put in place here, after the pupils are made, because the fixture does not
  // install one for pupils.
  Double<IServiceEleve, TElevesDivisionEssai>(E);
  E.Journal.Appels.clear();
  s->Supprimer(d, true);
  // Martin's number is the only one in the entry. The empty quotes are the cleared name, and
  // Durand of the other establishment does not appear.
  EXPECT_EQ(E.Journal.Appels, std::vector<std::string>{"Eleve.ModifierNomDivisionGEPTableau '' " +
                                                       std::to_string(e1)});
  EXPECT_FALSE(Td()->ArticleExiste(d));
}

// --- The kinds.

TEST_F(Etablissements, UnGenreSupprimeLaisseSesEtablissementsAuGenreVide) {
  uint32_t g = 0;
  // A kind made through the service belongs to the user and can be deleted, unlike the three the
  // fixture writes with a predefined origin.
  SG->Creer(u"EREA", g);
  const uint32_t e1 = Creer(u"A"), e2 = Creer(u"B");
  S->ModifierGenreEtablissement(e1, g);
  S->ModifierGenreEtablissement(e2, g);
  SG->Supprimer(g);
  EXPECT_FALSE(Tg()->ArticleExiste(g));
  for (uint32_t e : {e1, e2})
    EXPECT_EQ(Te()->Article(e).NumeroGenreEtablissement, Tg()->NumeroGenreEtablissementVide());
  // The predefined kinds stay, under their names.
  for (uint32_t p : Tg()->GetNumerosArticles()) {
    SCOPED_TRACE(VersUtf8(Tg()->Article(p).Libelle));
    EXPECT_EQ(Refus([&] { SG->ModifierLibelle(p, u"AUTRE"); }),
              "Le traitement n'est pas autorisé sur un article par défaut");
    EXPECT_EQ(Refus([&] { SG->Supprimer(p); }),
              "Le traitement n'est pas autorisé sur un article par défaut");
  }
  EXPECT_EQ(Tg()->NbArticles(), 3);
}

// The in-process twin answers no remote caller.
TEST_F(Etablissements, LeControleDeSuppressionNEstPasAppelableADistance) {
  // The establishment has no relation, so the check would answer yes. The refusal therefore comes
  // from the remote call itself, even for an administrator, while the same question asked in
  // process gets its answer.
  const uint32_t e = Creer(u"A");
  essai_structure::TAppelantDistant<IServiceIntegriteEtablissement> c(
      E, DeclarationServiceIntegriteEtablissement(), TConnexion::Administrateur);
  bool LEleves = false;
  EXPECT_NE(Refus([&] { c->EstSupprimable(Te()->GetIdent(e), LEleves); }), "(rien)");
  EXPECT_TRUE(E.Service<IServiceIntegriteEtablissement>()->EstSupprimable(e, LEleves));
}

}  // namespace essai_etablissements
}  // namespace tessaron
