// The teacher and staff links on a small school (three classes, four
// teachers, two staff members, two groups): the incompatible pairs that
// mean nothing refused, the substitutes' subjects and the teacher made a
// potential substitute, the staff's resources of one kind made an array's,
// the move of a group link.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/base/tests/ReferencesRequisesEssai.h"
#include "school/frame/ServiceDeclare.h"
#include "school/frame/tests/JournalExceptionsEssai.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/people/ServiceSco_RelationProfNiveau.h"
#include "school/interfaces/people/ServiceSco_RelationProfsIncompatibles.h"
#include "school/interfaces/people/ServiceSco_RelationRemplacantMatiere.h"
#include "school/interfaces/timetable/ServiceSco_RelationAssouplissementMatiereRessource.h"
#include "school/model/people/TableSco_Personnel.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_RelationPersonnelRessource.h"
#include "school/model/people/TableSco_RelationProfNiveau.h"
#include "school/model/people/TableSco_RelationProfsIncompatibles.h"
#include "school/model/people/TableSco_RelationRemplacantMatiere.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_Niveau.h"
#include "school/model/timetable/TableSco_RelationAssouplissementMatiereRessource.h"

namespace tessaron {
namespace relations_professeurs_test {
namespace {

using essai::Refus;
using TArticles = std::vector<uint32_t>;

// The teachers' service, above this folder: the potential substitutes set
// in the table, each call noted.
class TProfesseursEssai : public TObjetInterfacable, public TNonApplicable_IServiceProfesseur {
 public:
  TS_CLASSE(TProfesseursEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceProfesseur)
  TProfesseursEssai(TBaseXiSco* ABase, std::vector<uint32_t>* AAppels)
      : TObjetInterfacable(true), B(ABase), J(AAppels) {}
  // The number is noted before the table is touched, so a call that then fails on the read or the
  // write still shows in the list. The row is read whole and written back whole, which keeps the
  // teacher's other fields as they were.
  void ModifierRemplacantPotentiel(uint32_t AProfesseur, bool AValeur) override {
    J->push_back(AProfesseur);
    TypeProfesseur p;
    B->XiProfesseur()->LireExistant(AProfesseur, p);
    p.RemplacantPotentiel = AValeur;
    B->XiProfesseur()->Modifier(AProfesseur, p);
  }

 private:
  // Both pointers are borrowed from the fixture, its Base and its Remplacants: this object frees
  // neither and must not be called once the fixture is gone.
  TBaseXiSco* B;
  std::vector<uint32_t>* J;
};

// Hands the double above to whoever asks the proxy list for IServiceProfesseur. Direct calls on
// the object are the ones that work: Invoquer has an empty body, so a call sent through serialised
// parameters would return with nothing done.
class TProxyProfesseurs : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyProfesseurs, TProxyServiceInvocable)
  TProxyProfesseurs()
      : TProxyServiceInvocable(IServiceProfesseur::IID, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

class RelationsProfesseurs : public ::testing::Test {
 protected:
  RelationsProfesseurs() {
    // The declared services are made first and the teachers' double is added to the same list
    // after them. The base receives the list's address once the list is filled, and the destructor
    // sets it back to null.
    CreerServicesDeclares(&Proxies, nullptr, &*Base);
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyProfesseurs>();
    p->SetService(IPtr<IInterface>(Nouveau<TProfesseursEssai>(&*Base, &Remplacants)));
    Proxies.AjouterProxy(p);
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    // The tests name rows by their place here: Profs[0] is P1, Classes[2] is 5A, Matieres[1] is
    // FRANC. Some expected arrays are written in this order and compared with sorted numbers, so
    // they count on later rows having larger numbers.
    for (const char16_t* n : {u"P1", u"P2", u"P3", u"P4"}) Profs.push_back(Prof(n));
    for (const char16_t* n : {u"6A", u"6B", u"5A"}) Classes.push_back(Classe(n));
    for (const char16_t* n : {u"G1", u"G2"}) Groupes.push_back(Groupe(n));
    for (const char16_t* n : {u"S1", u"S2"}) Personnels.push_back(Personnel(n));
    for (const char16_t* n : {u"MATHS", u"FRANC", u"HIST"}) Matieres.push_back(Matiere(n));
  }
  ~RelationsProfesseurs() override {
    // The base is cut off from the list before the list is emptied, so it never points to a list
    // being taken apart. Both steps run in the body, while Base and Remplacants, which the
    // teachers' double points to, still exist: members are destroyed after it.
    TSetupBaseXi::SetListeProxies(&*Base, nullptr);
    Proxies.Vider();
  }
  uint32_t Prof(const char16_t* ANom) {
    TypeProfesseur p;
    // Defaults go in first because the call fills the record: a name set before it could be
    // overwritten. The other makers below keep the same order.
    Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    return Refs.Creer(Base->XiProfesseur(), p);
  }
  uint32_t Classe(const char16_t* ANom) {
    TypeClasse k;
    Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = ANom;
    return Refs.Creer(Base->XiClasse(), k);
  }
  uint32_t Groupe(const char16_t* ANom) {
    TypeGroupe g;
    Base->XiGroupe()->ValeursParDefaut(g);
    g.NomKIV = ANom;
    g.NomMALVERO = ANom;
    return Refs.Creer(Base->XiGroupe(), g);
  }
  uint32_t Personnel(const char16_t* ANom) {
    TypePersonnel p;
    Base->XiPersonnel()->ValeursParDefaut(p);
    p.Nom = ANom;
    return Refs.Creer(Base->XiPersonnel(), p);
  }
  uint32_t Matiere(const char16_t* ACode) {
    TypeMatiere m;
    Base->XiMatiere()->ValeursParDefaut(m);
    m.Code = ACode;
    m.Libelle = ACode;
    return Refs.Creer(Base->XiMatiere(), m);
  }
  // The substitute's subjects, increasing.
  TArticles MatieresDe(uint32_t AProf) {
    // Read from the table and not through the service, so that the check does not lean on the code
    // being tested. Sorting makes the comparison independent of the order in which the table lists
    // the links.
    TArticles r;
    TXiRelationRemplacantMatiere* t = Base->XiRelationRemplacantMatiere();
    for (uint32_t n : t->ListerParRemplacant(AProf)) r.push_back(t->Article(n).NumeroMatiere);
    std::ranges::sort(r);
    return r;
  }
  // Every subject but the placeholder, increasing.
  TArticles ToutesLesMatieres() {
    TArticles r;
    // The expected set comes from the table rather than from Matieres, so a subject the base might
    // hold besides MATHS, FRANC and HIST would be expected too.
    for (uint32_t n : Base->XiMatiere()->GetNumerosArticles())
      if (n != Base->XiMatiere()->NumeroMatiereVide()) r.push_back(n);
    std::ranges::sort(r);
    return r;
  }
  template <class I>
  IPtr<I> S() {
    return Proxies.GetService<I>();
  }

  // Declared first, hence destroyed last: the services and the double are built on this base's
  // address.
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TReferencesRequisesEssai Refs;
  std::vector<uint32_t> Remplacants;
  TArticles Profs, Classes, Groupes, Personnels, Matieres;
};

// --- Incompatible teachers.

TEST_F(RelationsProfesseurs, PairesIncompatiblesSansSensRefusees) {
  IPtr<IServiceRelationProfsIncompatibles> s = S<IServiceRelationProfsIncompatibles>();
  TXiRelationProfsIncompatibles* t = Base->XiRelationProfsIncompatibles();
  uint32_t LPaire = 0;
  s->Creer(Profs[0], Profs[1], LPaire);
  ASSERT_NE(LPaire, 0u);
  // With P1 and P2 already linked, the cases are in turn a teacher with himself, the reversed
  // pair, the same pair again, the number 0, and a number 1000 above P4's that belongs to no
  // teacher.
  struct Cas {
    uint32_t Prof1, Prof2;
    std::string Message;
  };
  // The same pair is the table's refusal: this base keeps no stored form.
  const Cas LCas[] = {
      {Profs[2], Profs[2], "Erreur : création de l'article impossible"},
      {Profs[1], Profs[0], "Cet article existe déjà"},
      {Profs[0], Profs[1], "Erreur : création de l'article impossible"},
      {Profs[0], 0, "Article inexistant"},
      {Profs[3] + 1000, Profs[3], "Article inexistant"},
  };
  // Just the start of the refusal is compared, over the length of Message, so any text after it is
  // free. The count of 1 after each case shows that the first pair is still there and that the
  // refused one left no row.
  for (const Cas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Prof1) + " " + std::to_string(c.Prof2));
    uint32_t n = 0;
    EXPECT_EQ(Refus([&] { s->Creer(c.Prof1, c.Prof2, n); }).substr(0, c.Message.size()), c.Message);
    EXPECT_EQ(t->NbArticles(), 1);
  }
  // Another pair of one of them is no reverse.
  uint32_t LAutre = 0;
  s->Creer(Profs[1], Profs[2], LAutre);
  EXPECT_NE(LAutre, 0u);
}

// Rows a base already holds, of a teacher with himself or both orders of a
// pair, still read and go through the service.
TEST_F(RelationsProfesseurs, PairesSansSensDUneBaseSupprimables) {
  TXiRelationProfsIncompatibles* t = Base->XiRelationProfsIncompatibles();
  TypeRelationProfsIncompatibles r;
  r.NumeroProf1 = r.NumeroProf2 = Profs[0];
  // Written straight to the table, past the service, whose Creer refuses both a teacher with
  // himself and a reversed pair. The table itself takes all three rows.
  const uint32_t LSoiMeme = t->CreerArticle(r);
  r.NumeroProf1 = Profs[1];
  r.NumeroProf2 = Profs[2];
  const uint32_t LAller = t->CreerArticle(r);
  std::swap(r.NumeroProf1, r.NumeroProf2);
  r.Ident = 0;
  const uint32_t LRetour = t->CreerArticle(r);
  ASSERT_EQ(t->NbArticles(), 3);
  // P2 is first in (P2, P3) and second in (P3, P2): both columns are searched, which gives 2. The
  // row of P1 with himself does not count for him.
  EXPECT_EQ(t->EnsembleRelationsDeProfesseur(Profs[1]).size(), 2u);
  // Deletion takes links by their numbers and does not apply the refusals of Creer, so pairs that
  // could no longer be made can still be removed.
  IPtr<IResultat> x = S<IServiceRelationProfsIncompatibles>()->SupprimerTableau(
      TArticles{LSoiMeme, LAller, LRetour}, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(t->NbArticles(), 0);
  // Successes not counted.
  EXPECT_EQ(Supports<IResultatOperationTableau>(x)->GetNbSucces(), 0);
}

// --- Default levels.

// One link per predefined level, made once; none to the school's own
// levels, none for the placeholder teacher.
TEST_F(RelationsProfesseurs, NiveauxParDefautDuProfesseur) {
  TXiNiveau* n = Base->XiNiveau();
  TArticles LPredefinis;
  for (TypeOrigineCreationNiveau o : {OCN_Pre_6EME, OCN_Util_NonDesigne}) {
    TypeNiveau v;
    n->ValeursParDefaut(v);
    v.Libelle = u"Prédéfini " + U(std::to_string(int(o)));
    v.OrigineCreation = o;
    Refs.Creer(n, v);
  }
  // No origin is set on this level, so it keeps the default one. It is the counterexample: its
  // number must appear in no link below.
  TypeNiveau v;
  n->ValeursParDefaut(v);
  v.Libelle = u"Niveau de l'école";
  const uint32_t LPropre = Refs.Creer(n, v);
  // A level counts as predefined here when the table does not let it be changed. Any such level
  // the base might already hold is included, which is why the count is asserted as at least 2 and
  // not exactly 2.
  for (uint32_t k : n->GetNumerosArticles())
    if (!n->PeutModifier(k)) LPredefinis.push_back(k);
  std::ranges::sort(LPredefinis);
  ASSERT_GE(LPredefinis.size(), 2u);

  IPtr<IServiceRelationProfNiveau> s = S<IServiceRelationProfNiveau>();
  TXiRelationProfNiveau* r = Base->XiRelationProfNiveau();
  // The call is repeated because LLies keeps duplicates: a second link to the same level would
  // make it longer than LPredefinis and fail the comparison.
  s->CreerDefautDuProfesseur(Profs[0]);
  s->CreerDefautDuProfesseur(Profs[0]);
  TArticles LLies;
  for (uint32_t k : r->ListerParProf(Profs[0])) {
    LLies.push_back(r->Article(k).NumeroNiveau);
    EXPECT_EQ(r->Article(k).Ordre, 2);
    EXPECT_FALSE(r->Article(k).CreationManuelle);
  }
  std::ranges::sort(LLies);
  EXPECT_EQ(LLies, LPredefinis);
  EXPECT_EQ(std::ranges::count(LLies, LPropre), 0);

  // The row is made first and then declared the placeholder by its number. The call does nothing
  // for it and raises nothing, whereas the number 0 is refused as a missing row: the two cases are
  // distinct and must not be merged.
  const uint32_t LVide = Prof(u"");
  Base->XiProfesseur()->SetNumeroProfesseurVide(LVide);
  s->CreerDefautDuProfesseur(LVide);
  EXPECT_TRUE(r->ListerParProf(LVide).empty());
  EXPECT_EQ(Refus([&] { s->CreerDefautDuProfesseur(0); }), "Article inexistant");
}

// --- Subject relaxations.

// The default relaxation stays, alone or in an array; the array counts no
// success.
TEST_F(RelationsProfesseurs, RelaxationParDefautNonSupprimee) {
  TXiRelationAssouplissementMatiereRessource* t = Base->XiRelationAssouplissementMatiereRessource();
  TypeRelationAssouplissementMatiereRessource r;
  r.OrigineCreation = OCRAMR_Vide;
  r.NumeroRessource = Profs[0];
  r.NumeroMatiere = Matieres[0];
  // This row is made in the table and then named the default by its number, while LAutre below is
  // an ordinary link made through the service. The two deletions tell them apart.
  const uint32_t LDefaut = t->CreerArticle(r);
  t->SetNumeroRelationVide(LDefaut);
  IPtr<IServiceRelationAssouplissementMatiereRessource> s =
      S<IServiceRelationAssouplissementMatiereRessource>();
  uint32_t LAutre = 0;
  s->Creer(DiagAucun, Profs[1], TypeGenreRessource::Professeur, Matieres[1], LAutre);
  EXPECT_EQ(Refus([&] { s->Supprimer(LDefaut); }),
            "Le traitement n'est pas autorisé sur un article par défaut");
  // The default stands first in the array, so the ordinary link after it goes only if the call
  // carries on past the refusal.
  IPtr<IResultat> x =
      s->SupprimerTableau(TArticles{LDefaut, LAutre}, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_TRUE(t->ArticleExiste(LDefaut));
  EXPECT_FALSE(t->ArticleExiste(LAutre));
  IPtr<IResultatOperationTableau> a = Supports<IResultatOperationTableau>(x);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->GetNbSucces(), 0);
}

// --- Substitutes' subjects.

TEST_F(RelationsProfesseurs, ToutesLesMatieresUneFoisEtRemplacantPotentiel) {
  IPtr<IServiceRelationRemplacantMatiere> s = S<IServiceRelationRemplacantMatiere>();
  uint32_t n = 0;
  // One subject is linked beforehand. The assignment of all subjects has to pass over it, where
  // AffecterMatieresAuProfesseur refuses a subject already linked. Creer leaves the teacher's flag
  // alone, so the flag seen below comes from the assignment.
  s->Creer(Profs[0], Matieres[1], n);
  s->AffecterToutesLesMatieresAuProfesseur(Profs[0]);
  s->AffecterToutesLesMatieresAuProfesseur(Profs[0]);
  EXPECT_EQ(MatieresDe(Profs[0]), ToutesLesMatieres());
  EXPECT_TRUE(Base->XiProfesseur()->GetRemplacantPotentiel(Profs[0]));
  // Set once: the second call finds him a substitute already.
  EXPECT_EQ(Remplacants, TArticles{Profs[0]});
  EXPECT_TRUE(MatieresDe(Profs[1]).empty());
}

// A subject linked already fails the whole call: the links made before it
// and the teacher's flag undone.
TEST_F(RelationsProfesseurs, MatiereDejaLieeNeChangeRien) {
  IPtr<IServiceRelationRemplacantMatiere> s = S<IServiceRelationRemplacantMatiere>();
  uint32_t n = 0;
  s->Creer(Profs[1], Matieres[2], n);
  // The table's refusal of a second link (this base has no stored form).
  EXPECT_EQ(Refus([&] {
              // The free subject, MATHS, stands ahead of the linked one, HIST, so there can be a
              // link to undo when HIST is refused. HIST alone must remain afterwards, from the
              // link made beforehand.
              s->AffecterMatieresAuProfesseur(TArticles{Matieres[0], Matieres[2]}, Profs[1]);
            }),
            "Erreur : création de l'article impossible");
  EXPECT_EQ(MatieresDe(Profs[1]), TArticles{Matieres[2]});
  EXPECT_FALSE(Base->XiProfesseur()->GetRemplacantPotentiel(Profs[1]));

  // The same teacher, this time without the linked subject: both new links join the old one and
  // the flag comes on. The failed call therefore left nothing behind that blocks a later one.
  s->AffecterMatieresAuProfesseur(TArticles{Matieres[1], Matieres[0]}, Profs[1]);
  EXPECT_EQ(MatieresDe(Profs[1]), (TArticles{Matieres[0], Matieres[1], Matieres[2]}));
  EXPECT_TRUE(Base->XiProfesseur()->GetRemplacantPotentiel(Profs[1]));
}

// Over teachers: a failing one recorded, the others linked; the result
// lists teachers and counts no success.
TEST_F(RelationsProfesseurs, MatieresAuxProfesseursSelonLaPolitique) {
  IPtr<IServiceRelationRemplacantMatiere> s = S<IServiceRelationRemplacantMatiere>();
  uint32_t n = 0;
  s->Creer(Profs[2], Matieres[0], n);
  // P3 already has the subject and stands between two teachers who do not, so P4's link shows that
  // the call went on after the failure.
  IPtr<IResultat> r = s->AffecterMatieresAuxProfesseurs(
      TArticles{Matieres[0]}, TArticles{Profs[1], Profs[2], Profs[3]}, OOT_ContinuerSiErreur);
  IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->GetNbSucces(), 0);
  EXPECT_EQ(MatieresDe(Profs[1]), TArticles{Matieres[0]});
  EXPECT_EQ(MatieresDe(Profs[3]), TArticles{Matieres[0]});
  // P3 is absent although the double notes a number before it writes: the teachers' service is not
  // called at all for a teacher whose links failed.
  EXPECT_EQ(Remplacants, (TArticles{Profs[1], Profs[3]}));

  // P1 is valid and comes first, but the number after his belongs to no teacher. Under the
  // cancelling policy the exception reaches the caller and P1 ends up with no subject, as if the
  // call had not been made.
  EXPECT_THROW(s->AffecterToutesLesMatieresAuxProfesseurs(TArticles{Profs[0], Profs[2] + 1000},
                                                          OOT_AnnulerSiErreur),
               Exception);
  EXPECT_TRUE(MatieresDe(Profs[0]).empty());
}

// Without courses the subjects taught are none: the links there were go.
TEST_F(RelationsProfesseurs, MatieresEnseigneesRemplacentLesLiens) {
  IPtr<IServiceRelationRemplacantMatiere> s = S<IServiceRelationRemplacantMatiere>();
  uint32_t n = 0;
  s->Creer(Profs[3], Matieres[0], n);
  s->Creer(Profs[3], Matieres[1], n);
  s->AffecterLesMatieresEnseigneesAuProfesseur(Profs[3]);
  EXPECT_TRUE(MatieresDe(Profs[3]).empty());
  // The flag comes on even though the call leaves him without a single subject: it follows from
  // the call, not from the number of links.
  EXPECT_TRUE(Base->XiProfesseur()->GetRemplacantPotentiel(Profs[3]));
}

// --- Staff resources.

class RelationsPersonnel : public RelationsProfesseurs {
 protected:
  // Goes through the service, unlike Ressources below, which reads the table. A result of 0 would
  // mean that no number was given back for the link.
  uint32_t Lien(uint32_t APersonnel, TypeGenreRessource AGenre, uint32_t ARessource) {
    uint32_t n = 0;
    S<IServiceRelationPersonnelRessource>()->Creer(APersonnel, AGenre, ARessource, n);
    return n;
  }
  // The kind is needed along with the staff member because a class and a group can have the same
  // number: the number alone does not say what the link points to.
  TArticles Ressources(uint32_t APersonnel, TypeGenreRessource AGenre) {
    return Base->XiRelationPersonnelRessource()->EnsembleRessourcesDePersonnel(APersonnel, AGenre);
  }
};

TEST_F(RelationsPersonnel, AffecterFaitDesRessourcesDUnGenreCellesDuTableau) {
  using enum TypeGenreRessource;
  // Inside these test bodies the using enum line makes Classe and Groupe mean the resource kinds.
  // They hide the fixture's row makers of the same names, so a plain Classe(...) call cannot make
  // a class here.
  IPtr<IServiceRelationPersonnelRessource> s = S<IServiceRelationPersonnelRessource>();
  Lien(Personnels[0], Classe, Classes[1]);
  Lien(Personnels[0], Classe, Classes[2]);
  Lien(Personnels[0], Groupe, Groupes[0]);
  Lien(Personnels[1], Classe, Classes[2]);
  // S1 holds 6B and 5A and the array asks for 6B and 6A. 6A is added, 5A is removed, and 6B, in
  // both, is left alone and not counted, hence the 2 successes below. The array's own order does
  // not matter.
  IPtr<IResultat> r = s->AffecterLesResourcesAuPersonnel(
      TArticles{Classes[1], Classes[0]}, Classe, Personnels[0], OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Ressources(Personnels[0], Classe), (TArticles{Classes[0], Classes[1]}));
  // One added, one removed.
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetNbSucces(), 2);

  // Empty: that kind alone emptied, the staff member's group and the other
  // member's class stay.
  s->AffecterLesResourcesAuPersonnel(TArticles{}, Classe, Personnels[0], OOT_AnnulerSiErreur);
  EXPECT_TRUE(Ressources(Personnels[0], Classe).empty());
  EXPECT_EQ(Ressources(Personnels[0], Groupe), TArticles{Groupes[0]});
  EXPECT_EQ(Ressources(Personnels[1], Classe), TArticles{Classes[2]});
}

// A resource the table refuses fails alone under the continuing policy, and
// the whole call under the cancelling one.
TEST_F(RelationsPersonnel, AffecterUneRessourceRefusee) {
  using enum TypeGenreRessource;
  IPtr<IServiceRelationPersonnelRessource> s = S<IServiceRelationPersonnelRessource>();
  Lien(Personnels[1], Classe, Classes[0]);
  const uint32_t LAbsente = Classes[2] + 1000;
  // S2 holds 6A. 6B is valid and listed first, yet the missing class after it cancels everything:
  // 6B is not added and 6A is not removed.
  EXPECT_THROW(s->AffecterLesResourcesAuPersonnel(TArticles{Classes[1], LAbsente}, Classe,
                                                  Personnels[1], OOT_AnnulerSiErreur),
               Exception);
  EXPECT_EQ(Ressources(Personnels[1], Classe), TArticles{Classes[0]});
  // The same array under the continuing policy: 6B is added, 6A goes because the array lacks it,
  // and the missing class alone fails. A failed addition does not hold back the removals.
  IPtr<IResultat> r = s->AffecterLesResourcesAuPersonnel(TArticles{Classes[1], LAbsente}, Classe,
                                                         Personnels[1], OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(Ressources(Personnels[1], Classe), TArticles{Classes[1]});
}

TEST_F(RelationsPersonnel, ModifierGroupeSelonLeGenreDuLien) {
  using enum TypeGenreRessource;
  IPtr<IServiceRelationPersonnelRessource> s = S<IServiceRelationPersonnelRessource>();
  const uint32_t LGroupe = Lien(Personnels[0], Groupe, Groupes[0]);
  const uint32_t LClasse = Lien(Personnels[0], Classe, Classes[0]);
  // A group link is moved by changing the resource number in the same row, so LGroupe stays valid
  // and can be read again just after.
  s->ModifierGroupe(LGroupe, Groupes[1]);
  EXPECT_EQ(Base->XiRelationPersonnelRessource()->Article(LGroupe).NumeroRessource, Groupes[1]);
  EXPECT_EQ(Refus([&] { s->ModifierGroupe(LClasse, Groupes[1]); }),
            "Le genre de la ressource est incompatible avec la modification");
  EXPECT_EQ(Base->XiRelationPersonnelRessource()->Article(LClasse).NumeroRessource, Classes[0]);
  // Kept as pinned: a link whose number is the group's already is left
  // before its kind is looked at.
  ASSERT_TRUE(std::ranges::count(Classes, Groupes[1]) == 1) << "a class numbered as G2";
  // The assertion above makes sure that a class with G2's number exists. The kind given here makes
  // the link point to that class and not to the group.
  const uint32_t LMemeNumero = Lien(Personnels[1], Classe, Groupes[1]);
  EXPECT_NO_THROW(s->ModifierGroupe(LMemeNumero, Groupes[1]));
  EXPECT_EQ(Base->XiRelationPersonnelRessource()->Article(LMemeNumero).GenreRessource, Classe);
}

// The array is a procedure: no result, each failure in the exception
// journal by the link's Ident, the others moved.
TEST_F(RelationsPersonnel, ModifierGroupeTableauJournaliseSesEchecs) {
  using enum TypeGenreRessource;
  const uint32_t a = Lien(Personnels[0], Groupe, Groupes[0]);
  // A class whose number is no group's: a failure, not a link left alone.
  const uint32_t k = Lien(Personnels[1], Classe, Classes[2]);
  // Stands after k in the array, so its move to G2 shows that the call continued past k's failure.
  const uint32_t b = Lien(Personnels[1], Groupe, Groupes[0]);
  // Set up before the call, since the call returns nothing and its failures can be read only in
  // the journal.
  TJournalExceptionsInscrit j;
  S<IServiceRelationPersonnelRessource>()->ModifierGroupeTableau(TArticles{a, k, b}, Groupes[1],
                                                                 OOT_ContinuerSiErreur);
  TXiRelationPersonnelRessource* t = Base->XiRelationPersonnelRessource();
  EXPECT_EQ(t->Article(a).NumeroRessource, Groupes[1]);
  EXPECT_EQ(t->Article(b).NumeroRessource, Groupes[1]);
  EXPECT_EQ(t->Article(k).NumeroRessource, Classes[2]);
  ASSERT_EQ(j.Entrees().size(), 1u);
  EXPECT_EQ(j.Entrees()[0].Contexte, "IServiceRelationPersonnelRessource.ModifierGroupeTableau");
  // The message names the link by the Ident stored in its row, not by k, which is the row's number
  // in the table.
  EXPECT_EQ(j.Entrees()[0].Message,
            "élément d'Ident " + std::to_string(t->Article(k).Ident) +
                " : Le genre de la ressource est incompatible avec la modification");
}

}  // namespace
}  // namespace relations_professeurs_test
}  // namespace tessaron
