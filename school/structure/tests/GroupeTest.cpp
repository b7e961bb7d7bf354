// The groups service: the two names of a creation from either side and
// their renaming, both names at once under the unique indexes, the national
// binding and names, the contract only under its condition, the rights of
// the administrators' operations; the name rules that need no base.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/base/ServicesInscrits.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/life/ServiceSco_RelationGroupeEleveGEP.h"
#include "school/interfaces/structure/ServiceSco_GestionGroupe.h"
#include "school/interfaces/structure/ServiceSco_Groupe.h"
#include "school/interfaces/structure/ServiceSco_GroupeGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeComposante.h"
#include "school/interfaces/structure/ServiceSco_RelationGroupeDivisionGEP.h"
#include "school/interfaces/structure/ServiceSco_RelationPartiesDeClasse.h"
#include "school/interfaces/structure/ServiceSco_ServiceGEP.h"
#include "school/interfaces/timetable/ServiceSco_HabillageCoursDirect.h"
#include "school/model/life/TableSco_RelationGroupeEleveGEP.h"
#include "school/model/structure/TableSco_Alternance.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Contrat.h"
#include "school/model/structure/TableSco_DivisionGEP.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_GroupeGEP.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_Partition.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/structure/TableSco_RelationGroupeDivisionGEP.h"
#include "school/model/structure/TableSco_ServiceGEP.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/structure/ImplServiceSco_GestionGAEV.h"
#include "school/structure/ImplServiceSco_GestionGroupe.h"
#include "school/structure/NomsGroupe.h"
#include "school/structure/tests/EcoleEssai.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

// Declared here so that the remote tests can hand a service's declaration to TAppelantDistant,
// which needs it to reach the service through the dispatch. Local tests do without them.
const TDeclarationService& DeclarationServiceGroupe();
const TDeclarationService& DeclarationServiceGroupeGEP();

namespace essai_groupe {

using essai::Refus;
using essai_structure::TConnexion;

// The base fixture: gtest builds a new one for each test, so the rows and numbers of one test
// never reach another. The derived fixtures add doubles and rows in their own constructors, which
// run after this one, when S is already fetched.
class Groupes : public ::testing::Test {
 protected:
  Groupes() : S(E.Service<IServiceGroupe>()) {}
  // A destructor's body runs before the members are destroyed, so the service is let go while E is
  // still whole. The derived fixtures do the same for the service pointer they add, and theirs
  // goes first.
  ~Groupes() override { S = nullptr; }
  TXiGroupe* Tg() const { return E.Base->XiGroupe(); }
  // Reads the row again at each call, so an expectation placed after a write sees the present
  // state. To change a row by hand, the tests copy it into a variable and give the copy to
  // Modifier.
  const TypeGroupe& G(uint32_t n) const { return Tg()->Article(n); }
  // Goes through the service, which derives the name of the other side. Ligne below goes round the
  // service and writes both names as they are.
  uint32_t Creer(const char16_t* ANom, bool AParKIV) {
    uint32_t n = 0;
    S->Creer(ANom, AParKIV, false, n);
    return n;
  }
  // A row written directly, with both names given.
  uint32_t Ligne(const char16_t* AKIV, const char16_t* AMALVERO, bool AParKIV = true) {
    // The defaults come first, so that a field the test doesn't set holds its default value. As
    // the service isn't called, no name is derived or made unique, and a test can set up whatever
    // clash it needs.
    TypeGroupe g;
    Tg()->ValeursParDefaut(g);
    g.NomKIV = AKIV;
    g.NomMALVERO = AMALVERO;
    g.CreeDansKIV = AParKIV;
    return E.Refs.Creer(Tg(), g);
  }

  // E must stay declared before S: members are initialised in the order of their declaration, and
  // S is fetched from E.
  essai_structure::TEcoleEssai E;
  IPtr<IServiceGroupe> S;
};

TEST_F(Groupes, UneCreationDeriveLAutreNomUnique) {
  // The timetable side: the school-life name another group has is not taken.
  Ligne(u"X", u"3A");
  // "3A" is free as a timetable name, since the row above holds "X" there, but taken on the
  // school-life side. The first name is thus kept and the second must differ. Its exact form is
  // left open: it must be filled and fit the maximum length.
  const uint32_t a = Creer(u"3A", true);
  EXPECT_EQ(G(a).NomKIV, u"3A");
  EXPECT_NE(G(a).NomMALVERO, u"3A");
  EXPECT_FALSE(G(a).NomMALVERO.empty());
  EXPECT_LE(G(a).NomMALVERO.size(), CLongueurMaxNomMALVERO);
  EXPECT_TRUE(G(a).CreeDansKIV);
  EXPECT_EQ(G(a).GenreNotation, TypeGenreNotation::Aucun);
  // The school-life side: "_" in front while the timetable name is taken.
  Ligne(u"Latin", u"LATIN-KIV");
  // The row above holds "Latin" as its timetable name and "LATIN-KIV" on the other side, so the
  // name asked for is free where it is given and taken where it is derived.
  const uint32_t l = Creer(u"Latin", false);
  EXPECT_EQ(G(l).NomMALVERO, u"Latin");
  EXPECT_EQ(G(l).NomKIV, u"_Latin");
  EXPECT_FALSE(G(l).CreeDansKIV);
  // Deleting the group frees "Latin" on the school-life side for a second creation. The row that
  // follows then takes "_Latin", so with "Latin" and "_Latin" both held as timetable names, one
  // more "_" is needed and the result is "__Latin".
  Tg()->Supprimer(l);
  Ligne(u"_Latin", u"LATIN-2");
  EXPECT_EQ(G(Creer(u"Latin", false)).NomKIV, u"__Latin");
}

TEST_F(Groupes, UnNomDuCoteEmploiDuTempsDonneLeNiveau) {
  const uint32_t n = E.Niveau(OCN_Pre_3EME);
  // The label of an existing level serves as the group's name, so the level found must be n. "Sans
  // niveau" matches no label and leaves 0, which means no level.
  const UString LLibelle = E.Base->XiNiveau()->Article(n).Libelle;
  EXPECT_EQ(G(Creer(LLibelle.c_str(), true)).NumeroNiveau, n);
  EXPECT_EQ(G(Creer(u"Sans niveau", true)).NumeroNiveau, 0u);
  uint32_t r = 0;
  S->CreerParRepartition(u"Rep", r);
  EXPECT_TRUE(G(r).CreeParRepartition);
  EXPECT_TRUE(G(r).CreeDansKIV);
  EXPECT_EQ(G(r).NomKIV, u"Rep");
  EXPECT_EQ(G(r).NomMALVERO, u"Rep");
  // The school-life side looks up no level.
  Tg()->Vider();
  // The table has just been emptied, so the label is free again on both sides, and the 0 comes
  // from the side of the creation and not from a clash with the group made above.
  EXPECT_EQ(G(Creer(LLibelle.c_str(), false)).NumeroNiveau, 0u);
}

// A group made on the school-life side always follows; one made on the
// timetable side follows only when its school-life name was the old name
// or its unique form.
TEST_F(Groupes, LeNomVieScolaireSuitLeRenommage) {
  struct Cas {
    const char16_t* KIV;
    const char16_t* MALVERO;
    bool ParKIV;
    const char16_t* Attendu;
  };
  // Each case starts from "Anglais" and is renamed "Espagnol". "Langue" is replaced in the first
  // because CreeDansKIV is false, and kept in the second because it is neither the old name nor
  // derived from it. In the third, "ANGLAIS" counts as the old name.
  const Cas LCas[] = {
      {u"Anglais", u"Langue", false, u"Espagnol"},
      {u"Anglais", u"Langue", true, u"Langue"},
      {u"Anglais", u"ANGLAIS", true, u"Espagnol"},  // the same name, case ignored
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.MALVERO) + (c.ParKIV ? " KIV" : ""));
    // Without this, the second case would find "Anglais" and "Espagnol" held by the group of the
    // one before, and the unique indexes would get in the way.
    Tg()->Vider();
    const uint32_t g = Ligne(c.KIV, c.MALVERO, c.ParKIV);
    S->ModifierNomKIV(g, u"Espagnol");
    EXPECT_EQ(G(g).NomKIV, u"Espagnol");
    EXPECT_EQ(G(g).NomMALVERO, c.Attendu);
  }
  // The unique form of the old name follows too, made unique again.
  Tg()->Vider();
  Ligne(u"Autre", u"Anglais");
  // "Anglais" is already the school-life name of the row above, so this group gets a unique form
  // of it, which the next lines keep as a copy to compare with after the renaming.
  const uint32_t g = Creer(u"Anglais", true);
  const UString LUnique = G(g).NomMALVERO;
  ASSERT_NE(LUnique, u"Anglais");
  Ligne(u"Autre2", u"Allemand");
  // "Allemand" is free as a timetable name but held on the school-life side by "Autre2". The
  // derived name must therefore leave the old unique form and still not be "Allemand" itself.
  S->ModifierNomKIV(g, u"Allemand");
  EXPECT_NE(G(g).NomMALVERO, LUnique);
  EXPECT_NE(G(g).NomMALVERO, u"Allemand");
}

TEST_F(Groupes, UnNomVieScolaireDonneLeNomEmploiDuTempsDUnGroupeDeVieScolaire) {
  // v is made on the school-life side and k on the timetable side, and the same setter is called
  // on both: the timetable name of v follows its new school-life name, that of k stays.
  const uint32_t v = Ligne(u"Grec", u"Grec", false);
  const uint32_t k = Ligne(u"Latin", u"Latin", true);
  Ligne(u"Hellene", u"X");
  // "Hellene" is already the timetable name of the third row, so v takes it on the school-life
  // side and gets "_Hellene" on the other.
  S->ModifierNomMALVERO(v, u"Hellene");
  EXPECT_EQ(G(v).NomMALVERO, u"Hellene");
  EXPECT_EQ(G(v).NomKIV, u"_Hellene");
  S->ModifierNomMALVERO(k, u"Latinistes");
  EXPECT_EQ(G(k).NomKIV, u"Latin");
  // Back to the unique form of the timetable name, through the setter.
  const std::vector<uint32_t> LTous{v, k};
  // Each group takes its school-life name back from its timetable name: k goes from "Latinistes"
  // to "Latin", and v from "Hellene" to "_Hellene". The array operation returns a null result when
  // no element has failed.
  EXPECT_EQ(S->ReinitialiserNomMALVEROTableau(LTous, OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(G(k).NomMALVERO, u"Latin");
  EXPECT_EQ(G(v).NomMALVERO, u"_Hellene");
}

// Both names as given; a name another group holds is refused by the unique
// index of its kind, and the group keeps both names.
TEST_F(Groupes, LesDeuxNomsDonnesEtLeDoublonRefuse) {
  const uint32_t a = Ligne(u"A", u"a");
  const uint32_t b = Ligne(u"B", u"b");
  // "b2" differs from the "b" of the other group, so both names are accepted. This gives the state
  // that the refusals below must leave as it is.
  S->ModifierNomsKIVetMALVERO(a, u"A2", u"b2");
  EXPECT_EQ(G(a).NomKIV, u"A2");
  EXPECT_EQ(G(a).NomMALVERO, u"b2");
  // Each pair clashes on one side only: "B" is the timetable name of the other group, "b" its
  // school-life name. Both indexes are thus tried separately, with a free name on the other side.
  for (const auto& p : {std::pair{u"B", u"nouveau"}, std::pair{u"nouveau", u"b"}}) {
    SCOPED_TRACE(VersUtf8(p.first));
    EXPECT_NE(Refus([&] { S->ModifierNomsKIVetMALVERO(a, p.first, p.second); }), "(rien)");
    // Both names are read again after each refusal, because a write that took the free name before
    // failing on the other would leave the group half renamed.
    EXPECT_EQ(G(a).NomKIV, u"A2");
    EXPECT_EQ(G(a).NomMALVERO, u"b2");
    EXPECT_EQ(G(b).NomKIV, u"B");
  }
  EXPECT_NE(Refus([&] { S->ModifierNomKIV(a, u"B"); }), "(rien)");
  EXPECT_EQ(G(a).NomKIV, u"A2");
  // No row has the number b + 100, so the group itself is missing. That is told apart from a clash
  // of names by its own message.
  EXPECT_EQ(Refus([&] { S->ModifierNomsKIVetMALVERO(b + 100, u"C", u"c"); }), "Article inexistant");
}

TEST_F(Groupes, LeGroupeNationalDonneSonNom) {
  TypeGroupeGEP n;
  E.Base->XiGroupeGEP()->ValeursParDefaut(n);
  n.Nom = u"3LAT";
  n.NumeroEtablissementBase = E.Base->XiEtablissementBase()->GetNumeroEtablissementPrincipal();
  const uint32_t LGEP = E.Refs.Creer(E.Base->XiGroupeGEP(), n);
  const uint32_t g = Ligne(u"Latin", u"Latin");
  // Binding stores the number of the national group and also copies its name into the school
  // group, so the two fields are checked together.
  S->ModifierGroupeGEP(g, LGEP);
  EXPECT_EQ(G(g).NumeroGroupeGEP, LGEP);
  EXPECT_EQ(G(g).NomGroupeGEP, u"3LAT");
  // A number without a row is refused before the group changes: the binding made above is still
  // there.
  EXPECT_EQ(Refus([&] { S->ModifierGroupeGEP(g, LGEP + 100); }), "Article inexistant");
  EXPECT_EQ(G(g).NumeroGroupeGEP, LGEP);
  // Every group but the empty one loses its national name.
  const uint32_t LVide = Ligne(u"", u"");
  Tg()->SetNumeroGroupeVide(LVide);
  // The empty group gets a national name straight in the table, so that the reset has something to
  // spare. It is recognised by the number registered just above, not by its empty names.
  TypeGroupe v = G(LVide);
  v.NomGroupeGEP = u"VIDE";
  Tg()->Modifier(LVide, v);
  EXPECT_EQ(S->ReinitialiserNomsGroupeGEP(OOT_AnnulerSiErreur), nullptr);
  EXPECT_EQ(G(g).NomGroupeGEP, u"");
  EXPECT_EQ(G(LVide).NomGroupeGEP, u"VIDE");
  // 0 unbinds the group. The reset has already cleared the name, so what this call has to show is
  // that the number goes back to 0.
  S->ModifierGroupeGEP(g, 0);
  EXPECT_EQ(G(g).NumeroGroupeGEP, 0u);
  EXPECT_EQ(G(g).NomGroupeGEP, u"");
}

// The contract of a group follows its classes' divisions only for a main
// establishment built from the national data and private under contract.
TEST_F(Groupes, LeContratNeSuitQueSousSaCondition) {
  TXiContrat* tc = E.Base->XiContrat();
  // The group is given this contract below, so that a contract that hasn't followed can be told
  // from the one carried by the division.
  const uint32_t LDefaut = tc->NumeroContratParDefaut();
  TypeContrat c;
  tc->ValeursParDefaut(c);
  c.Code = u"4";
  const uint32_t LContrat = E.Refs.Creer(tc, c);
  // The path to the contract has three links: the group has class 3A as a component, the class
  // refers to division 3A, and the division holds the contract made above. If one is missing, the
  // third case can't succeed.
  TypeDivisionGEP d;
  E.Base->XiDivisionGEP()->ValeursParDefaut(d);
  d.Nom = u"3A";
  d.NumeroContrat = LContrat;
  const uint32_t LDivision = E.Refs.Creer(E.Base->XiDivisionGEP(), d);
  TypeClasse k;
  E.Base->XiClasse()->ValeursParDefaut(k);
  k.Nom = u"3A";
  k.NumeroDivisionGEP = LDivision;
  const uint32_t LClasse = E.Refs.Creer(E.Base->XiClasse(), k);
  const uint32_t g = Ligne(u"G", u"G");
  TypeGroupe r = G(g);
  r.NumeroContrat = LDefaut;
  Tg()->Modifier(g, r);
  TypeRelationGroupeComposante x;
  x.NumeroGroupe = g;
  x.GenreComposante = TypeGenreRessource::Classe;
  x.NumeroComposante = LClasse;
  E.Refs.Creer(E.Base->XiRelationGroupeComposante(), x);

  TXiEtablissementBase* tb = E.Base->XiEtablissementBase();
  const uint32_t LPrincipal = tb->GetNumeroEtablissementPrincipal();
  TypeEtablissement e;
  E.Base->XiEtablissement()->ValeursParDefaut(e);
  e.Nom = u"Collège";
  const uint32_t LEtab = E.Refs.Creer(E.Base->XiEtablissement(), e);
  struct Cas {
    TypeOrigineConstruction Origine;
    TypeStatutEtablissement Statut;
    bool Suivi;
  };
  // The first two cases each break one half of the condition, the origin and then the status. The
  // group isn't reset between cases, so the one where the contract follows must stay last: placed
  // earlier, it would leave LContrat in the group for the others.
  const Cas LCas[] = {
      {OC_NouvelleBase, SE_Prive, false}, {OC_GEP, SE_Public, false}, {OC_GEP, SE_Prive, true}};
  for (const Cas& LCas1 : LCas) {
    // One number for both values in the failure trace: the origin in the tens, the status in the
    // units.
    SCOPED_TRACE(int(LCas1.Origine) * 10 + int(LCas1.Statut));
    TypeEtablissementBase eb = tb->Article(LPrincipal);
    eb.NumeroEtablissement = LEtab;
    eb.OrigineConstruction = LCas1.Origine;
    tb->Modifier(LPrincipal, eb);
    TypeEtablissement et = E.Base->XiEtablissement()->Article(LEtab);
    et.Statut = LCas1.Statut;
    E.Base->XiEtablissement()->Modifier(LEtab, et);
    S->MettreAJourContratDeClasse(LClasse);
    EXPECT_EQ(G(g).NumeroContrat, LCas1.Suivi ? LContrat : LDefaut);
  }
}

// Through the real dispatch: changes to a modifying connection, the
// administrators' operations refused to it.
TEST_F(Groupes, DroitsALaDistance) {
  const uint32_t g = Ligne(u"Latin", u"Latin");
  {
    // The inner block ends this modifying connection before the administrator's one is made
    // further down.
    essai_structure::TAppelantDistant<IServiceGroupe> c(E, DeclarationServiceGroupe(),
                                                        TConnexion::Modification);
    uint32_t LCree = 0;
    c->Creer(u"Grec", true, false, LCree);
    // A remote caller handles identifiers and not row numbers: the created group comes back as its
    // identifier, and the calls that follow convert g with GetIdent before sending it.
    EXPECT_EQ(LCree, Tg()->GetIdent(Tg()->ChercherParNomKIV(u"Grec")));
    c->ModifierNomMALVERO(Tg()->GetIdent(g), u"Latinistes");
    EXPECT_EQ(G(g).NomMALVERO, u"Latinistes");
    // The identifier belongs to no row. The answer is about the missing record and not about
    // rights, which shows that this operation is open to a modifying connection.
    EXPECT_EQ(Refus([&] { c->ModifierEffectif(Tg()->GetIdent(g) + 999, 3); }),
              "Article inexistant");
    // The refusal of rights is looked for by one word, which leaves the rest of the message free.
    // The lists given to SupprimerTous are empty, so nothing could be deleted even if the call
    // went through.
    for (const std::string& LRefus :
         {Refus([&] { c->ReinitialiserNomsGroupeGEP(OOT_AnnulerSiErreur); }),
          Refus([&] { c->SupprimerTous({}, {}, OOT_AnnulerSiErreur); })})
      EXPECT_NE(LRefus.find("refusé"), std::string::npos) << LRefus;
  }
  essai_structure::TAppelantDistant<IServiceGroupe> c(E, DeclarationServiceGroupe(),
                                                      TConnexion::Administrateur);
  // The same operation, with the same argument, that the modifying connection was refused.
  EXPECT_EQ(c->ReinitialiserNomsGroupeGEP(OOT_AnnulerSiErreur), nullptr);
}

// --- Families.

// The components' service as the group management will be: the row made.
class TComposantesEssai : public essai_structure::TDouble,
                          public TNonApplicable_IServiceRelationGroupeComposante {
 public:
  TS_CLASSE(TComposantesEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceRelationGroupeComposante)
  using TDouble::TDouble;
  // The call is noted in the journal and the row is then really written, because the tests and the
  // services read the components back from the table, for instance with ListerPartiesDuGroupe.
  void Creer(uint32_t g, const TypeGenreRessource& AGenre, uint32_t c,
             uint32_t& ANumeroCree) override {
    J->Noter("Composante.Creer " + N(g) + " " + N(c));
    TypeRelationGroupeComposante r;
    r.NumeroGroupe = g;
    r.GenreComposante = AGenre;
    r.NumeroComposante = c;
    ANumeroCree = B->XiRelationGroupeComposante()->CreerArticle(r);
  }
  // Neither deletes nor notes anything: the caller gets the null result of a success and the rows
  // stay.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    return nullptr;
  }
};

// The links of the new parts with the class's others: noted.
class TLiensEssai : public essai_structure::TDouble,
                    public TNonApplicable_IServiceRelationPartiesDeClasse {
 public:
  TS_CLASSE(TLiensEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceRelationPartiesDeClasse)
  using TDouble::TDouble;
  // No row is written for the link and its number is given as 0. The journal is the only trace, so
  // a test can't read these links from a table.
  void Creer(uint32_t p1, uint32_t p2, bool, bool, uint32_t& n) override {
    J->Noter("Lien.Creer " + N(p1) + " " + N(p2));
    n = 0;
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    return nullptr;
  }
};

// A class 3A whose partition Langues has the parts Latin and Grec, each the
// component of a group: two siblings.
class Fratries : public Groupes {
 protected:
  // The doubles are registered after Groupes has fetched S but before a test calls it. The class
  // and its partition come next, and the two groups last, because Groupe reads Classe and
  // Partition.
  Fratries() {
    essai_structure::InscrireDouble<IServiceRelationGroupeComposante, TComposantesEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    essai_structure::InscrireDouble<IServiceRelationPartiesDeClasse, TLiensEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    TypeClasse k;
    E.Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = u"3A";
    Classe = E.Refs.Creer(E.Base->XiClasse(), k);
    TypePartition x;
    E.Base->XiPartition()->ValeursParDefaut(x);
    x.Nom = u"Langues";
    x.NumeroClasse = Classe;
    Partition = E.Refs.Creer(E.Base->XiPartition(), x);
    // The group already ends in "_01" while its part is plain "Latin", so the tests can see that
    // groups and parts are numbered from their own names.
    Latin = Groupe(u"Latin_01", u"Latin");
    Grec = Groupe(u"Grec", u"Grec");
  }
  // Makes a part in the class's partition, a group with the same name on both sides, and the
  // relation between the two. It returns the number of the group, not of the part. Groups made
  // this way are siblings through the partition they share.
  uint32_t Groupe(const char16_t* ANom, const char16_t* APartie) {
    TypePartieDeClasse p;
    E.Base->XiPartieDeClasse()->ValeursParDefaut(p);
    p.Nom = APartie;
    p.NumeroClasse = Classe;
    p.NumeroPartition = Partition;
    const uint32_t LPartie = E.Refs.Creer(E.Base->XiPartieDeClasse(), p);
    const uint32_t g = Ligne(ANom, ANom);
    TypeRelationGroupeComposante r;
    r.NumeroGroupe = g;
    r.GenreComposante = TypeGenreRessource::PartieDivision;
    r.NumeroComposante = LPartie;
    E.Refs.Creer(E.Base->XiRelationGroupeComposante(), r);
    return g;
  }
  std::vector<UString> NomsDesPartitions() {
    std::vector<UString> r;
    for (uint32_t p : E.Base->XiPartition()->ListerPartitionsDeClasse(Classe))
      r.push_back(E.Base->XiPartition()->Article(p).Nom);
    // Sorted, so that the expected lists don't depend on the order in which the table gives the
    // partitions.
    std::sort(r.begin(), r.end());
    return r;
  }
  // The names of the group's parts, and their partition's.
  std::vector<UString> Parties(uint32_t g) {
    std::vector<UString> r;
    for (uint32_t p : E.Base->XiRelationGroupeComposante()->ListerPartiesDuGroupe(g)) {
      const TypePartieDeClasse& q = E.Base->XiPartieDeClasse()->Article(p);
      // Written as partition/part, for example "Langues_01/Latin_01", so one comparison checks the
      // part's name and the partition it was put in. The order is that of the relations, not
      // sorted.
      r.push_back(E.Base->XiPartition()->Article(q.NumeroPartition).Nom + u"/" + q.Nom);
    }
    return r;
  }

  uint32_t Classe = 0, Partition = 0, Latin = 0, Grec = 0;
};

// One copy of the partition for the family; the names numbered after the
// old suffix goes; the copies extracted, with the model's level and kind.
TEST_F(Fratries, UneFratrieSeDupliqueAvecUneCopieDeSaPartition) {
  // The model gets a level and a kind of notation of its own before the copy, so that finding them
  // in the new group shows that they were copied.
  TypeGroupe m = G(Latin);
  m.NumeroNiveau = E.Niveau(OCN_Pre_3EME);
  m.GenreNotation = TypeGenreNotation::Semestrielle;
  Tg()->Modifier(Latin, m);
  std::vector<uint32_t> LModeles, LCrees;
  S->DupliquerFratrie(Latin, u"", true, LModeles, LCrees);
  // The two lists run in parallel, the group asked for first and then its siblings: LCrees[i] is
  // the copy of LModeles[i].
  EXPECT_EQ(LModeles, (std::vector<uint32_t>{Latin, Grec}));
  ASSERT_EQ(LCrees.size(), 2u);
  // An empty new name means that names are derived. "Latin_01" loses its suffix, and as "Latin_01"
  // is taken by the model itself, the copy is "Latin_02". "Grec" has no suffix and "Grec_01" is
  // free, so it takes that one.
  EXPECT_EQ(G(LCrees[0]).NomKIV, u"Latin_02");
  EXPECT_EQ(G(LCrees[1]).NomKIV, u"Grec_01");
  EXPECT_EQ(NomsDesPartitions(), (std::vector<UString>{u"Langues", u"Langues_01"}));
  EXPECT_EQ(Parties(LCrees[0]), std::vector<UString>{u"Langues_01/Latin_01"});
  EXPECT_EQ(Parties(LCrees[1]), std::vector<UString>{u"Langues_01/Grec_01"});
  EXPECT_TRUE(G(LCrees[0]).EstExtrait);
  EXPECT_TRUE(G(LCrees[0]).CreeDansKIV);
  EXPECT_EQ(G(LCrees[0]).NumeroNiveau, m.NumeroNiveau);
  EXPECT_EQ(G(LCrees[0]).GenreNotation, TypeGenreNotation::Semestrielle);
  // Again from the school-life side: the next numbers, the parts numbered
  // from the copy's.
  S->DupliquerFratrie(Grec, u"", false, LModeles, LCrees);
  // (the first copies are of another partition: no siblings)
  EXPECT_EQ(LModeles, (std::vector<uint32_t>{Grec, Latin}));
  EXPECT_EQ(NomsDesPartitions(), (std::vector<UString>{u"Langues", u"Langues_01", u"Langues_02"}));
  // "Grec_01" belongs to the first copy, so the number goes on to 2. Both output lists were still
  // full from the first call: they are replaced, not added to.
  EXPECT_EQ(G(LCrees[0]).NomMALVERO, u"Grec_02");
  EXPECT_EQ(Parties(LCrees[0]), std::vector<UString>{u"Langues_02/Grec_02"});
  EXPECT_FALSE(G(LCrees[0]).CreeDansKIV);
  // A new name is taken as it is when a partition was copied.
  Tg()->Vider();
  // Emptying the groups leaves their component rows behind, still carrying the numbers of groups
  // that are gone. They must go too, or they could be read as siblings of the group made next.
  E.Base->XiRelationGroupeComposante()->Vider();
  const uint32_t g = Groupe(u"Allemand", u"All");
  S->DupliquerFratrie(g, u"Allemand LV2", true, LModeles, LCrees);
  // The partition still has the parts Latin and Grec, but no group has them as components any
  // more, so the family is this one group and yields one copy.
  ASSERT_EQ(LCrees.size(), 1u);
  EXPECT_EQ(G(LCrees[0]).NomKIV, u"Allemand LV2");
  EXPECT_EQ(Refus([&] { S->DupliquerFratrie(g + 100, u"", true, LModeles, LCrees); }),
            "Article inexistant");
}

TEST_F(Fratries, DeuxGroupesDUneFratrieLaDupliquentUneFois) {
  const int LAvant = Tg()->NbArticles();
  EXPECT_EQ(
      S->DupliquerFratrieTableau(std::vector<uint32_t>{Grec, Latin}, true, OOT_AnnulerSiErreur),
      nullptr);
  // Two more groups and not four: duplicating for Grec already copies Latin, so Latin's turn in
  // the array must add nothing. The single new partition below shows the same.
  EXPECT_EQ(Tg()->NbArticles(), LAvant + 2);
  EXPECT_EQ(NomsDesPartitions(), (std::vector<UString>{u"Langues", u"Langues_01"}));
  EXPECT_NE(Tg()->ChercherParNomKIV(u"Latin_02"), 0u);
  EXPECT_NE(Tg()->ChercherParNomKIV(u"Grec_01"), 0u);
}

// --- National groups.

// The interface a double derives from: the interface, or the placeholder of
// one whose other methods are not applicable.
template <class I>
struct TBaseSuppressionsEssai {
  using T = I;
};
// The placeholder answers for the methods the double doesn't write. Without it, TSuppressionsEssai
// would stay abstract for such an interface and could not be built.
template <>
struct TBaseSuppressionsEssai<IServiceRelationGroupeDivisionGEP> {
  using T = TNonApplicable_IServiceRelationGroupeDivisionGEP;
};
template <>
struct TBaseSuppressionsEssai<IServiceRelationGroupeEleveGEP> {
  using T = TNonApplicable_IServiceRelationGroupeEleveGEP;
};
template <>
struct TBaseSuppressionsEssai<IServiceServiceGEP> {
  using T = TNonApplicable_IServiceServiceGEP;
};

// The relation and national-service deletions noted, the rows deleted.
template <class I>
class TSuppressionsEssai : public essai_structure::TDouble,
                           public virtual TBaseSuppressionsEssai<I>::T {
 public:
  TS_CLASSE(TSuppressionsEssai, essai_structure::TDouble)
  TS_INTERFACES(I)
  TSuppressionsEssai(TBaseXiSco* ABase, essai_structure::TJournal* AJournal,
                     TXiClientServeur_* (*ATable)(TBaseXiSco*), const char* ANom)
      : TDouble(ABase, AJournal), FTable(ATable), FNom(ANom) {}
  // The note lists the rows in the order received: rows 4 and 7 under the name "Division" give
  // "Division.SupprimerTableau 4 7". A test that wants the call to fail puts this exact text in
  // the journal's Echecs.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> t,
                                   const TypeOptionOperationTableau&) override {
    std::string s = FNom + ".SupprimerTableau";
    for (uint32_t n : t) {
      s += " " + N(n);
      FTable(B)->Supprimer(n);
    }
    J->Noter(s);
    return nullptr;
  }

 private:
  // A function that finds the table in the base, not the table itself: this is what lets one class
  // serve the three kinds of relation.
  TXiClientServeur_* (*FTable)(TBaseXiSco*);
  std::string FNom;
};

class GroupesGEP : public Groupes {
 protected:
  // The three deletion services are replaced before a test calls SG. The short names given here
  // are the prefixes of the journal's entries, so the tests' expected texts depend on them.
  GroupesGEP() : SG(E.Service<IServiceGroupeGEP>()) {
    Inscrire<IServiceRelationGroupeDivisionGEP>(&TableSco<&TBaseXiSco::XiRelationGroupeDivisionGEP>,
                                                "Division");
    Inscrire<IServiceRelationGroupeEleveGEP>(&TableSco<&TBaseXiSco::XiRelationGroupeEleveGEP>,
                                             "Eleve");
    Inscrire<IServiceServiceGEP>(&TableSco<&TBaseXiSco::XiServiceGEP>, "Service");
    Principal = E.Base->XiEtablissementBase()->GetNumeroEtablissementPrincipal();
    TypeEtablissementBase e;
    E.Base->XiEtablissementBase()->ValeursParDefaut(e);
    // The base already has its main establishment. This second one is the source that the transfer
    // test moves national groups from.
    e.Rang = Et_Secondaire;
    Secondaire = E.Refs.Creer(E.Base->XiEtablissementBase(), e);
  }
  ~GroupesGEP() override { SG = nullptr; }
  template <class I>
  void Inscrire(TXiClientServeur_* (*ATable)(TBaseXiSco*), const char* ANom) {
    // The proxy is made for the identifier of the interface and receives its double before it
    // joins the others, so it is never registered empty.
    IPtr<IProxyServiceInvocable> p = Nouveau<essai_structure::TProxyDouble>(I::IID);
    p->SetService(
        IPtr<IInterface>(Nouveau<TSuppressionsEssai<I>>(&*E.Base, &E.Journal, ATable, ANom)));
    E.Proxies.AjouterProxy(p);
  }
  uint32_t National(const char16_t* ANom, uint32_t AEtablissement) {
    uint32_t n = 0;
    SG->Creer(AEtablissement, ANom, n);
    return n;
  }

  IPtr<IServiceGroupeGEP> SG;
  uint32_t Principal = 0;
  uint32_t Secondaire = 0;
};

// The school groups unbound, the relations and the national group's own
// national services handed to their services, then the record deleted.
TEST_F(GroupesGEP, UneSuppressionDelieLesGroupes) {
  const uint32_t n = National(u"3LAT", Principal);
  // A second national group, bound to another school group, shows that the deletion of n leaves
  // its neighbours alone.
  const uint32_t LAutre = National(u"3GRE", Principal);
  const uint32_t g = Ligne(u"Latin", u"Latin");
  const uint32_t h = Ligne(u"Grec", u"Grec");
  S->ModifierGroupeGEP(g, n);
  S->ModifierGroupeGEP(h, LAutre);
  TypeRelationGroupeDivisionGEP d;
  d.GenreRelationRessourceGEP = tgr_GroupeComposante;
  d.NumeroGroupe = n;
  const uint32_t LDivision = E.Refs.Creer(E.Base->XiRelationGroupeDivisionGEP(), d);
  TypeRelationGroupeEleveGEP p;
  p.NumeroGroupeGEP = n;
  const uint32_t LEleve = E.Refs.Creer(E.Base->XiRelationGroupeEleveGEP(), p);
  TypeServiceGEP v;
  E.Base->XiServiceGEP()->ValeursParDefaut(v);
  v.SetGenreGroupe(EstUnGroupeGEP);
  v.NumeroGroupe = n;
  v.Matricule = u"1";
  const uint32_t LService = E.Refs.Creer(E.Base->XiServiceGEP(), v);
  // The setup may have left entries of its own. Once cleared, the journal can be compared as a
  // whole, which also fixes the order: divisions, pupils, then national services.
  E.Journal.Appels.clear();
  SG->Supprimer(n);
  EXPECT_FALSE(E.Base->XiGroupeGEP()->ArticleExiste(n));
  EXPECT_EQ(G(g).NumeroGroupeGEP, 0u);
  EXPECT_EQ(G(g).NomGroupeGEP, u"");
  EXPECT_EQ(G(h).NumeroGroupeGEP, LAutre);
  EXPECT_EQ(E.Journal.Appels,
            (std::vector<std::string>{"Division.SupprimerTableau " + std::to_string(LDivision),
                                      "Eleve.SupprimerTableau " + std::to_string(LEleve),
                                      "Service.SupprimerTableau " + std::to_string(LService)}));
  // A refused relation deletion leaves the group bound and the record there.
  S->ModifierGroupeGEP(h, LAutre);
  // The same record is reused for a second relation, this time of LAutre, so that deleting LAutre
  // has a relation to hand over and so a call that can fail.
  d.NumeroGroupe = LAutre;
  const uint32_t LDivision2 = E.Refs.Creer(E.Base->XiRelationGroupeDivisionGEP(), d);
  // The planned failure is keyed by the full text of the note, row number included, so it strikes
  // this deletion and no other.
  E.Journal.Echecs.insert("Division.SupprimerTableau " + std::to_string(LDivision2));
  EXPECT_NE(Refus([&] { SG->Supprimer(LAutre); }), "(rien)");
  EXPECT_TRUE(E.Base->XiGroupeGEP()->ArticleExiste(LAutre));
  EXPECT_EQ(G(h).NumeroGroupeGEP, LAutre);
  // n was deleted at the start of the test, so a second deletion finds no record.
  EXPECT_EQ(Refus([&] { SG->Supprimer(n); }), "Article inexistant");
}

TEST_F(GroupesGEP, UnTransfertDeplaceCeQuIlPeutEtSupprimeLeReste) {
  const uint32_t a = National(u"3LAT", Secondaire);
  const uint32_t b = National(u"3GRE", Secondaire);
  // All move: nothing deleted.
  SG->TransfererDEtablissementsVersEtablissement(Principal,
                                                 std::vector<uint32_t>{Secondaire, Secondaire});
  for (uint32_t x : {a, b})
    EXPECT_EQ(E.Base->XiGroupeGEP()->Article(x).NumeroEtablissementBase, Principal);
  // The source was given twice in the call above, and that does no harm. The empty journal shows
  // that moved groups don't pass through the deletion services.
  EXPECT_TRUE(E.Journal.Appels.empty());
  // The destination has that name already: that one is deleted, the other
  // moves.
  const uint32_t c = National(u"3LAT", Secondaire);
  // "3LAT" is now held at the destination by a, moved there earlier, while "4ESP" is new. The same
  // transfer thus meets both outcomes, and a must come out unchanged.
  const uint32_t d = National(u"4ESP", Secondaire);
  SG->TransfererDEtablissementsVersEtablissement(Principal, std::vector<uint32_t>{Secondaire});
  EXPECT_FALSE(E.Base->XiGroupeGEP()->ArticleExiste(c));
  EXPECT_EQ(E.Base->XiGroupeGEP()->Article(d).NumeroEtablissementBase, Principal);
  EXPECT_EQ(E.Base->XiGroupeGEP()->Article(a).NumeroEtablissementBase, Principal);
  // 0 is not an establishment, so the group can't be left without one.
  EXPECT_EQ(Refus([&] { SG->ModifierEtablissementBase(a, 0); }), "Article inexistant");
  // An administrator's operation.
  essai_structure::TAppelantDistant<IServiceGroupeGEP> r(E, DeclarationServiceGroupeGEP(),
                                                         TConnexion::Modification);
  // The remote call takes identifiers here too. Source and destination are the same existing
  // establishment, so the refusal can't come from a missing record.
  const uint32_t LIdent = E.Base->XiEtablissementBase()->GetIdent(Principal);
  const std::string LRefus = Refus([&] {
    r->TransfererDEtablissementsVersEtablissement(LIdent, std::vector<uint32_t>{LIdent});
  });
  EXPECT_NE(LRefus.find("refusé"), std::string::npos) << LRefus;
}

// The group management and the GAEV checks as the base serves them, the
// components' service a double.
inline void InscrireGestionGroupe(essai_structure::TEcoleEssai& E) {
  essai_structure::InscrireDouble<IServiceRelationGroupeComposante, TComposantesEssai>(
      &E.Proxies, &*E.Base, &E.Journal);
  // The returned pointers aren't kept: the services are reached later through the proxies given to
  // their constructors.
  Nouveau<TServiceGestionGAEV>(&E.Proxies, nullptr, &*E.Base);
  Nouveau<TServiceGestionGroupe>(&E.Proxies, nullptr, &*E.Base);
}

// National groups whose divisions are those of classes 3A and 3B.
class GroupesDepuisGEP : public GroupesGEP {
 protected:
  GroupesDepuisGEP() {
    InscrireGestionGroupe(E);
    essai_structure::InscrireDouble<IServiceRelationPartiesDeClasse, TLiensEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    // Divisions holds 3A, 3B and 3C, and Classes holds 3A and 3B, so the same index means the same
    // class in both. This lasts only while the division without a class comes last.
    for (const char16_t* LNom : {u"3A", u"3B", u"3C"}) {
      TypeDivisionGEP d;
      E.Base->XiDivisionGEP()->ValeursParDefaut(d);
      d.Nom = LNom;
      d.NumeroEtablissementBase = Principal;
      Divisions.push_back(E.Refs.Creer(E.Base->XiDivisionGEP(), d));
      if (LNom[1] == u'C') continue;  // 3C has no class
      TypeClasse k;
      E.Base->XiClasse()->ValeursParDefaut(k);
      k.Nom = LNom;
      k.NumeroDivisionGEP = Divisions.back();
      Classes.push_back(E.Refs.Creer(E.Base->XiClasse(), k));
    }
  }
  // This declaration hides the one of GroupesGEP, hence the qualified call below. The
  // establishment is always the main one, and one relation is written for each division given.
  uint32_t National(const char16_t* ANom, std::vector<uint32_t> ADivisions) {
    const uint32_t n = GroupesGEP::National(ANom, Principal);
    for (uint32_t d : ADivisions) {
      TypeRelationGroupeDivisionGEP r;
      r.GenreRelationRessourceGEP = tgr_GroupeComposante;
      r.NumeroGroupe = n;
      r.NumeroDivision = d;
      E.Refs.Creer(E.Base->XiRelationGroupeDivisionGEP(), r);
    }
    return n;
  }
  std::vector<uint32_t> Divisions, Classes;
};

TEST_F(GroupesDepuisGEP, UnGroupeNationalDonneSonGroupeEtSesParties) {
  const uint32_t n = National(u"LATIN", {Divisions[0], Divisions[1]});
  uint32_t g = 0;
  S->CreerDepuisGroupeGEP(n, g);
  ASSERT_NE(g, 0u);
  EXPECT_EQ(G(g).NomKIV, u"LATIN");
  EXPECT_TRUE(G(g).CreeDansKIV);
  EXPECT_EQ(G(g).NumeroGroupeGEP, n);
  EXPECT_EQ(G(g).NomGroupeGEP, u"LATIN");
  EXPECT_TRUE(E.Base->XiGroupeGEP()->Article(n).Traite);
  // In each class, the partition of the national data and its part of the
  // group's name, given its division.
  const std::vector<uint32_t> LParties =
      E.Base->XiRelationGroupeComposante()->ListerPartiesDuGroupe(g);
  ASSERT_EQ(LParties.size(), 2u);
  // The parts are expected in the order of the divisions given to National: index 0 is 3A and
  // index 1 is 3B in all three lists.
  for (size_t i = 0; i < 2; ++i) {
    const TypePartieDeClasse& q = E.Base->XiPartieDeClasse()->Article(LParties[i]);
    EXPECT_EQ(q.Nom, u"LATIN");
    EXPECT_EQ(q.NumeroClasse, Classes[i]);
    EXPECT_EQ(q.NumeroDivisionGEP, Divisions[i]);
    const TypePartition& x = E.Base->XiPartition()->Article(q.NumeroPartition);
    EXPECT_EQ(x.Nom, u"SIECLE");
    EXPECT_EQ(x.GenerationAutomatique, GAPSconet);
  }
  EXPECT_EQ(E.Journal.De("Composante.Creer").size(), 2u);
  // A second national group takes the same partitions.
  const int LPartitions = E.Base->XiPartition()->NbArticles();
  uint32_t h = 0;
  // This group covers 3A alone. The class already has its "SIECLE" partition from the first group,
  // so a new part goes into it and the number of partitions doesn't move.
  S->CreerDepuisGroupeGEP(National(u"GREC", {Divisions[0]}), h);
  EXPECT_EQ(E.Base->XiPartition()->NbArticles(), LPartitions);
  EXPECT_EQ(E.Base->XiRelationGroupeComposante()->ListerPartiesDuGroupe(h).size(), 1u);
}

// A division without its class: refused before anything is made; in an
// array the failure ends the operation whatever the option.
TEST_F(GroupesDepuisGEP, UneDivisionSansClasseNeCreeRien) {
  // The first division has a class and the second has none. A service that created things while it
  // was still checking would have made the part of 3A by then, which the counts below would show.
  const uint32_t n = National(u"ESP", {Divisions[0], Divisions[2]});
  const int LGroupes = Tg()->NbArticles();
  const int LPartitions = E.Base->XiPartition()->NbArticles();
  uint32_t g = 0;
  EXPECT_EQ(Refus([&] { S->CreerDepuisGroupeGEP(n, g); }),
            "Des classes du groupe Sconet n'ont pas de correspondance dans KIV");
  EXPECT_EQ(g, 0u);
  EXPECT_EQ(Tg()->NbArticles(), LGroupes);
  EXPECT_EQ(E.Base->XiPartition()->NbArticles(), LPartitions);
  EXPECT_FALSE(E.Base->XiGroupeGEP()->Article(n).Traite);
  // A group that can be created, placed before and after the faulty one in the array. The option
  // asks to continue after errors, and yet the refusal reaches the caller.
  const uint32_t a = National(u"ALL", {Divisions[1]});
  EXPECT_EQ(Refus([&] {
              S->CreerDepuisGroupesGEPTableau(std::vector<uint32_t>{a, n, a},
                                              OOT_ContinuerSiErreurRetourSucces);
            }),
            "Des classes du groupe Sconet n'ont pas de correspondance dans KIV");
  EXPECT_EQ(Refus([&] { S->CreerDepuisGroupeGEP(n + 100, g); }), "Article inexistant");
}

// A bound group is refused; renaming takes the national name, prefixed
// while another group has it.
TEST_F(GroupesDepuisGEP, UneCorrespondanceRenommeEtRefuseUnGroupeLie) {
  const uint32_t n = National(u"LATIN", {Divisions[0]});
  uint32_t g = 0;
  S->CreerDepuisGroupeGEP(n, g);
  bool LModifie = true;
  // g is still bound to n by its creation, and it must be unbound by hand before a new
  // correspondence can be made.
  EXPECT_EQ(Refus([&] { S->EtablirCorrespondanceGroupeGEP(g, n, false, LModifie); }),
            "Le groupe KIV est toujours en correspondance");
  S->ModifierGroupeGEP(g, 0);
  // Renaming g frees "LATIN", which the row after takes as its timetable name. The correspondence
  // then can't give g the plain national name and gives "_LATIN".
  S->ModifierNomKIV(g, u"Latinistes");
  Ligne(u"LATIN", u"autre");
  S->EtablirCorrespondanceGroupeGEP(g, n, true, LModifie);
  EXPECT_TRUE(LModifie);
  EXPECT_EQ(G(g).NomKIV, u"_LATIN");
  EXPECT_EQ(G(g).NumeroGroupeGEP, n);
  // A group whose classes the national group does not have.
  const uint32_t LAutre = National(u"GREC", {Divisions[1]});
  S->ModifierGroupeGEP(g, 0);
  EXPECT_EQ(Refus([&] { S->EtablirCorrespondanceGroupeGEP(g, LAutre, false, LModifie); }),
            "Les groupes KIV et Sconet sont incompatibles.");
  EXPECT_EQ(G(g).NumeroGroupeGEP, 0u);
  EXPECT_FALSE(E.Base->XiGroupeGEP()->Article(LAutre).Traite);
}

// --- Course dressing.

// Classes 3A and 3B, courses over weeks 0 to 7 holding classes, the service
// as the base registers it.
class Habillages : public Groupes {
 protected:
  Habillages() {
    InscrireGestionGroupe(E);
    // The service is found by its registered name and built by its own factory, so this test needs
    // only the interface. H can be fetched only once the loop has built it.
    for (const TServiceInscrit* i : ServicesInscrits())
      if (i->Nom == u"TServiceHabillageCoursDirect") i->Fabrique(&E.Proxies, nullptr, &*E.Base);
    H = E.Service<IServiceHabillageCoursDirect>();
    // What a new relation takes: the empty alternation and subject.
    TypeAlternance a;
    E.Base->XiAlternance()->ValeursParDefaut(a);
    a.OrigineCreation = OCA_Vide;
    a.Code = u"V";
    const uint32_t LAlternance = E.Base->XiAlternance()->CreerArticle(a);
    // The row alone isn't enough: its number has to be registered as the standard empty
    // alternation to be found as such. The empty subject below is registered in the same way.
    E.Base->XiAlternance()->SetNumeroStd(OCA_Vide, LAlternance);
    E.Refs.Utiliser(E.Base->XiAlternance(), LAlternance);
    TypeMatiere m;
    E.Base->XiMatiere()->ValeursParDefaut(m);
    const uint32_t LVide = E.Refs.Creer(E.Base->XiMatiere(), m);
    E.Base->XiMatiere()->SetNumeroMatiereVide(LVide);
    E.Refs.Utiliser(E.Base->XiMatiere(), LVide);
    for (const char16_t* LNom : {u"3A", u"3B"}) {
      TypeClasse k;
      E.Base->XiClasse()->ValeursParDefaut(k);
      k.Nom = LNom;
      Classes.push_back(E.Refs.Creer(E.Base->XiClasse(), k));
    }
  }
  ~Habillages() override { H = nullptr; }
  // Each class is attached over the same weeks the course may take, so the course's resources are
  // constant. A test that wants a partial attachment adds it with Relation.
  uint32_t Cours(std::vector<uint32_t> AClasses) {
    TypeCours c;
    E.Base->XiCours()->ValeursParDefaut(c);
    c.DomainePotentiel = Annee;
    const uint32_t n = E.Refs.Creer(E.Base->XiCours(), c);
    for (uint32_t k : AClasses) Relation(n, TypeGenreRessource::Classe, k, Annee);
    return n;
  }
  uint32_t Relation(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                    TypeDomaine ADomaine) {
    TypeRelationCoursRessource r;
    E.Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.DomaineRelation = ADomaine;
    return E.Refs.Creer(E.Base->XiRelationCoursRessource(), r);
  }
  // The weeks of the course's relations with the group, by relation.
  std::vector<uint64_t> SemainesDuGroupe(uint32_t ACours, uint32_t AGroupe) {
    std::vector<uint64_t> r;
    TXiRelationCoursRessource* t = E.Base->XiRelationCoursRessource();
    for (uint32_t n :
         t->ListerRelationsDuCoursEtRessource(ACours, TypeGenreRessource::Groupe, AGroupe))
      r.push_back(t->Article(n).DomaineRelation.ValeurBrute());
    return r;
  }
  // Tells whether one code is among the reasons returned and accepts others beside it. Tests that
  // want one reason alone compare the whole set.
  static bool A(const TypeRefusNommageGroupeCours& r, TypeCodeRefusNommageGroupeCours c) {
    return r.Contient(c);
  }

  // One bit for each week: 0xFF sets bits 0 to 7, the eight weeks. The 0x0F used in a test below
  // keeps weeks 0 to 3.
  const TypeDomaine Annee = TypeDomaine::DepuisValeur(0xFF);
  IPtr<IServiceHabillageCoursDirect> H;
  std::vector<uint32_t> Classes;
};

TEST_F(Habillages, DeuxCoursDeDeuxClassesPrennentLeNouveauGroupe) {
  const uint32_t a = Cours(Classes), b = Cours(Classes);
  const std::vector<uint32_t> LCours{a, b};
  const int LGroupes = Tg()->NbArticles();
  const int LRelations = E.Base->XiRelationCoursRessource()->NbArticles();
  // Not 0 at the start, so that the 0 expected after the test run shows that the output was really
  // written.
  uint32_t g = 99;
  // A test changes nothing, even when every course passes.
  EXPECT_TRUE(H->NommerGroupe(LCours, u"3AB", Annee, true, true, g).EstVide());
  EXPECT_EQ(g, 0u);
  EXPECT_EQ(Tg()->NbArticles(), LGroupes);
  EXPECT_EQ(E.Base->XiRelationCoursRessource()->NbArticles(), LRelations);
  EXPECT_TRUE(H->NommerGroupe(LCours, u"3AB", Annee, true, false, g).EstVide());
  ASSERT_NE(g, 0u);
  EXPECT_EQ(G(g).NomKIV, u"3AB");
  std::vector<uint32_t> LComposantes =
      E.Base->XiRelationGroupeComposante()->ListerClassesDuGroupe(g);
  // Classes was filled in the order of creation and is compared as it is, so the components must
  // be sorted by number first.
  std::sort(LComposantes.begin(), LComposantes.end());
  EXPECT_EQ(LComposantes, Classes);
  for (uint32_t c : LCours) {
    // A single relation covers the eight weeks in one domain, not one relation a week.
    EXPECT_EQ(SemainesDuGroupe(c, g), std::vector<uint64_t>{Annee.ValeurBrute()});
    EXPECT_EQ(E.Base->XiRelationCoursRessource()
                  ->ListerRelationsDuCoursDeGenre(c, TypeGenreRessource::Classe)
                  .size(),
              2u);  // the classes stay
  }
  // Named again: the course already has its group.
  uint32_t h = 0;
  EXPECT_TRUE(A(H->NommerGroupe(LCours, u"3AB", Annee, true, false, h), crngc_CoursDejaGroupe));
  EXPECT_EQ(h, 0u);
}

TEST_F(Habillages, LesRefusDesCours) {
  // The two courses differ by class 3B: ab holds both classes and a holds 3A alone. Together they
  // are refused as different, and a on its own is refused because one class makes no group.
  const uint32_t ab = Cours(Classes), a = Cours({Classes[0]});
  uint32_t g = 0;
  const std::vector<uint32_t> LDeux{ab, a};
  EXPECT_TRUE(A(H->NommerGroupe(LDeux, u"X", Annee, true, false, g), crngc_RessourcesDifferentes));
  EXPECT_TRUE(A(H->NommerGroupe(std::vector<uint32_t>{a}, u"X", Annee, true, false, g),
                crngc_CoursPasDeGroupe));
  // Beyond the last identifier given out, so no course has it.
  const uint32_t LAbsent = E.Base->XiCours()->DernierIdent() + 100;
  EXPECT_EQ(H->NommerGroupe(std::vector<uint32_t>{ab, LAbsent}, u"X", Annee, true, false, g),
            TypeRefusNommageGroupeCours{crngc_CoursInexistant});
  // A class over part of the weeks the course may take.
  const uint32_t p = Cours({Classes[0]});
  // The course has 3A over the eight weeks and 3B over weeks 0 to 3 only, so its set of classes
  // changes from week 4 on and no single group fits the whole period.
  Relation(p, TypeGenreRessource::Classe, Classes[1], TypeDomaine::DepuisValeur(0x0F));
  EXPECT_TRUE(A(H->NommerGroupe(std::vector<uint32_t>{p}, u"X", Annee, true, false, g),
                crngc_RessourcesNonConstantes));
  // Under test every course is examined.
  const TypeRefusNommageGroupeCours r =
      H->NommerGroupe(std::vector<uint32_t>{ab, LAbsent, a}, u"X", Annee, true, true, g);
  // The missing course comes second in the list, and the difference of resources can only be found
  // on the third. Both codes together show that the first failure didn't stop the examination.
  EXPECT_TRUE(A(r, crngc_CoursInexistant));
  EXPECT_TRUE(A(r, crngc_RessourcesDifferentes));
  // A group of that name made of other components.
  Ligne(u"Autre", u"Autre");
  // The group "Autre" exists but has no components, while the course holds 3A and 3B: a group of
  // the same name isn't reused unless its components match.
  EXPECT_EQ(H->NommerGroupe(std::vector<uint32_t>{ab}, u"Autre", Annee, true, false, g),
            TypeRefusNommageGroupeCours{crngc_GroupeIncompatible});
  // After all these refusals, no group number was given and no group "X" was left behind.
  EXPECT_EQ(g, 0u);
  EXPECT_EQ(Tg()->ChercherParNomKIV(u"X"), 0u);
}

// --- The name rules that need no base.

TEST(NomsGroupe, DateDuNomDUnAncienGroupe) {
  struct Cas {
    const char16_t* Nom;
    const char16_t* Avant;
  };
  // The part before "_dd/mm/yyyy" is expected, or an empty text when there is no valid date. In
  // "3A_G1_29/02/2012" the first "_" is followed by "G1", which is no date, so the search goes on
  // to the second. 29 February passes for 2012 and for 2000, a multiple of 400, but not for 1900.
  const Cas LCas[] = {
      {u"Latin_01/09/2013", u"Latin"},
      {u"3A_G1_29/02/2012", u"3A_G1"},  // a leap year
      {u"Latin_29/02/2013", u""},       // a common year
      {u"Latin_29/02/1900", u""},       // a century not by 400
      {u"Latin_29/02/2000", u"Latin"},
      {u"Latin_31/02/2013", u""},  // no such day
      {u"Latin_31/04/2013", u""},
      {u"Latin_31/12/1899", u""},  // before 1900
      {u"Latin_01/01/1900", u"Latin"},
      {u"Latin_00/01/2000", u""},
      {u"Latin_01/13/2000", u""},
      {u"Latin_1/01/2000", u""},                      // two digits for the day
      {u"_01/09/2013", u""},                          // nothing before the "_"
      {u"A_01/09/2013_02/09/2014", u"A"},             // the first occurrence
      {u"A_31/02/2013_02/09/2014", u"A_31/02/2013"},  // the first valid one
      {u"Latin_01/09/2013 bis", u"Latin"},
      {u"Latin", u""},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Nom));
    // Whatever follows the date is dropped with it: "Latin_01/09/2013 bis" gives "Latin", so the
    // date doesn't have to end the name.
    EXPECT_EQ(NomAvantSuffixeDate(c.Nom), c.Avant);
  }
}

}  // namespace essai_groupe
}  // namespace tessaron
