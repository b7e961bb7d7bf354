// The appraisal services: the evolution of rank 8, the paste between
// services and periods, the copy, the bank of ready-made texts.
#include <gtest/gtest.h>

#include <optional>

#include "school/frame/tests/ConnexionEssai.h"
#include "school/interfaces/grading/ServiceSco_Appreciation.h"
#include "school/interfaces/grading/ServiceSco_AppreciationGenerique.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/structure/TableSco_Classe.h"
#include "school/model/structure/TableSco_Groupe.h"
#include "school/model/structure/TableSco_Matiere.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_appreciations {

using namespace essai_structure;

// Two classes A and B, a group G over both; in A two class services, and
// the group's service with its parts in A and in B; two pupils of A.
class Appreciations : public ::testing::Test {
 protected:
  // The order matters: classes and group come first, since services name their numbers, and SG
  // precedes SGA and SGB, which need its Ident as their father's. S1 and S2 belong to class A
  // alone, SG has a group and no class, and SGA and SGB have both. No pupil is made a member of a
  // class or group here; a test that needs memberships adds them with Membre.
  Appreciations() {
    A = Classe(u"A");
    B = Classe(u"B");
    TypeGroupe g;
    g.NomKIV = g.NomMALVERO = u"G";
    G = E.Refs.Creer(E.Base->XiGroupe(), g);
    S1 = Service(A, 0, 0);
    S2 = Service(A, 0, 0);
    SG = Service(0, G, 0);
    SGA = Service(A, G, SG);
    SGB = Service(B, G, SG);
    Paul = Eleve(u"Paul");
    Anne = Eleve(u"Anne");
    // Both periods carry 0 for their two dates, so pasting into them does not bring the pupils'
    // membership dates into play. A test about dates makes its own period.
    P1 = Periode(u"P1", 0, 0);
    P2 = Periode(u"P2", 0, 0);
  }
  // The service reference is dropped in the body, before any member is destroyed, so it goes while
  // E is still whole.
  ~Appreciations() override { S = nullptr; }

  uint32_t Classe(const UString& ANom) {
    TypeClasse c;
    E.Base->XiClasse()->ValeursParDefaut(c);
    c.Nom = ANom;
    return E.Refs.Creer(E.Base->XiClasse(), c);
  }
  // AClasse, AGroupe and APere take 0 for none. A service without a father ends as its own father,
  // while a part bears its father's Ident: SG points to itself, SGA and SGB to SG. The link is an
  // Ident, not a number, hence the GetIdent on APere.
  uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t APere) {
    TypeService s;
    E.Base->XiService()->ValeursParDefaut(s);
    s.GenreService = GS_Matiere;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = AGroupe;
    // A subject of its own: the services of one class differ by it.
    TypeMatiere m;
    E.Base->XiMatiere()->ValeursParDefaut(m);
    // The counter makes each label new: the constructor's five services take M1 to M5, and a
    // service added by a test starts at M6.
    m.Libelle = u"M" + U(std::to_string(++FMatieres));
    s.NumeroMatiere = E.Refs.Creer(E.Base->XiMatiere(), m);
    if (APere != 0) s.IdentServicePere = E.Base->XiService()->GetIdent(APere);
    const uint32_t n = E.Refs.Creer(E.Base->XiService(), s);
    if (APere == 0) {
      // The record is read back because its Ident is known only once it has been created; the
      // second write then sets the father to that Ident.
      s = E.Base->XiService()->Article(n);
      s.IdentServicePere = s.Ident;
      E.Base->XiService()->Modifier(n, s);
    }
    return n;
  }
  uint32_t Eleve(const UString& ANom) {
    TypeEleve e;
    E.Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    return E.Refs.Creer(E.Base->XiEleve(), e);
  }
  uint32_t Periode(const UString& ANom, TDateTime ADebut, TDateTime AFin) {
    TypePeriodeNotation p;
    E.Base->XiPeriodeNotation()->ValeursParDefaut(p);
    p.Libelle = ANom;
    p.DateDebut = ADebut;
    p.DateFin = AFin;
    return E.Refs.Creer(E.Base->XiPeriodeNotation(), p);
  }
  // Puts a pupil in a class or a part of a class between two dates. AGenre says which table
  // ARessource is a number of, so the two must agree.
  void Membre(uint32_t AEleve, TypeGenreRessource AGenre, uint32_t ARessource, TDateTime ADebut,
              TDateTime AFin) {
    TypeRelationRessourceEleve r;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    E.Refs.Creer(E.Base->XiRelationRessourceEleve(), r);
  }
  // Closes the appraisals of one class for one period. The relation names both, so the same class
  // stays open in its other periods.
  void CloturerApp(uint32_t AClasse, uint32_t APeriode) {
    TypeRelationPeriodeNotationClasse r;
    r.NumeroClasse = AClasse;
    r.NumeroPeriodeNotation = APeriode;
    r.AppCloturee = true;
    E.Refs.Creer(E.Base->XiRelationPeriodeNotationClasse(), r);
  }
  // Goes through the service, so its checks apply and a refusal reaches the test as an exception.
  // The service takes the rank before the period, whereas this helper puts it last to let it
  // default to 1.
  uint32_t Creer(uint32_t AEleve, uint32_t AClasse, uint32_t AService, uint32_t APeriode,
                 const UString& ATexte, uint32_t ARang = 1) {
    uint32_t n = 0;
    S->Creer(AEleve, AClasse, AService, ARang, APeriode, ATexte, n);
    return n;
  }
  // The text of the pupil's appraisal of rank 1 in A; "-" when none.
  UString Texte(uint32_t AEleve, uint32_t AService, uint32_t APeriode, uint32_t AClasse = 0) {
    // A class of 0 stands for A, because a default argument cannot name a member of the fixture.
    // Pupils of B must therefore pass B, or the search runs in the wrong class and gives "-".
    const uint32_t n = E.Base->XiAppreciation()->ChercherAppreciation(AEleve, AClasse ? AClasse : A,
                                                                      AService, APeriode, 1);
    return n ? E.Base->XiAppreciation()->Article(n).Intitule : UString(u"-");
  }
  // Source pair first, destination pair second. The same service may stand on both sides with two
  // periods, as the test of the group's service does.
  void Coller(uint32_t ASource, uint32_t APeriodeSource, uint32_t ADest, uint32_t APeriodeDest) {
    S->CollerAppreciationsDeServiceEtPeriodeVersServiceEtPeriode(ASource, APeriodeSource, ADest,
                                                                 APeriodeDest);
  }

  // E must stay declared before S: members are initialised in declaration order, and S is obtained
  // from E.
  TEcoleEssai E;
  IPtr<IServiceAppreciation> S = E.Service<IServiceAppreciation>();
  uint32_t A = 0, B = 0, G = 0, S1 = 0, S2 = 0, SG = 0, SGA = 0, SGB = 0;
  uint32_t Paul = 0, Anne = 0, P1 = 0, P2 = 0;

 private:
  int FMatieres = 0;
};

// At rank 8 the text is turned into an evolution and the stored text stays empty. "=", "+" and "-"
// each have their value, and other words such as "Bien" give Vide.
TEST_F(Appreciations, LeRang8GardeLEvolutionDuTexte) {
  const struct {
    const char16_t* Texte;
    TypeEvolution Evolution;
  } KCas[] = {{u"=", TypeEvolution::sTable},
              {u"+", TypeEvolution::Hausse},
              {u"-", TypeEvolution::Baisse},
              {u"Bien", TypeEvolution::Vide}};
  uint32_t LPeriode = P1;
  for (const auto& c : KCas) {
    const uint32_t n = Creer(Paul, A, S1, LPeriode, c.Texte, 8);
    const TypeAppreciation a = E.Base->XiAppreciation()->Article(n);
    EXPECT_EQ(a.Evolution, static_cast<uint16_t>(c.Evolution)) << VersUtf8(c.Texte);
    EXPECT_TRUE(a.Intitule.empty()) << VersUtf8(c.Texte);
    // Each case needs a fresh period, because pupil, class, service and rank do not change from
    // one to the next and the key would be taken. The first case uses P1, the second the period
    // named "= suivante", and so on.
    LPeriode = Periode(U(VersUtf8(c.Texte)) + u" suivante", 0, 0);
  }
  // Same pupil, class, service and period as the first case, but rank 1: the rank is part of the
  // key, so this is accepted, and here "=" is kept as plain text.
  const uint32_t n = Creer(Paul, A, S1, P1, u"=", 1);
  EXPECT_EQ(E.Base->XiAppreciation()->Article(n).Intitule, u"=");
  // The class is required; the key is unique.
  EXPECT_THROW(Creer(Paul, 0, S1, P2, u"Bien"), Exception);
  // Rank is left at its default of 1, so this meets the key of the record just made and is refused
  // although the text differs.
  EXPECT_THROW(Creer(Paul, A, S1, P1, u"Encore"), Exception);
  // The evolution can also be set directly, on an appraisal whose rank is not 8.
  S->ModifierEvolution(n, TypeEvolution::Baisse);
  EXPECT_EQ(E.Base->XiAppreciation()->Article(n).Evolution,
            static_cast<uint16_t>(TypeEvolution::Baisse));
}

// Paul's text replaces the one he had; Anne's is made.
TEST_F(Appreciations, LeCollageRemplaceOuCree) {
  // Paul has a text on both sides and Anne only in the source, so one paste goes through both the
  // replacement and the creation.
  Creer(Paul, A, S1, P1, u"Progrès");
  Creer(Anne, A, S1, P1, u"Sérieux");
  Creer(Paul, A, S2, P2, u"Ancien");
  Coller(S1, P1, S2, P2);
  EXPECT_EQ(Texte(Paul, S2, P2), u"Progrès");
  EXPECT_EQ(Texte(Anne, S2, P2), u"Sérieux");
  EXPECT_EQ(Texte(Paul, S1, P1), u"Progrès");
  // Two records, not three: Paul's old record was replaced rather than joined by a second one.
  EXPECT_EQ(E.Base->XiAppreciation()->AppreciationsDeService(S2).size(), 2u);
}

// Only the destination period is closed, the source P1 staying open. Paul would be a replacement
// and Anne a creation, and neither happens. The paste passes over them without an exception.
TEST_F(Appreciations, UneClasseClotureeNeChangePas) {
  Creer(Paul, A, S1, P1, u"Progrès");
  Creer(Paul, A, S2, P2, u"Ancien");
  Creer(Anne, A, S1, P1, u"Sérieux");
  // The closing comes after the three appraisals are written, so the set-up itself does not meet
  // it.
  CloturerApp(A, P2);
  Coller(S1, P1, S2, P2);
  EXPECT_EQ(Texte(Paul, S2, P2), u"Ancien");
  EXPECT_EQ(Texte(Anne, S2, P2), u"-");
}

// The group's service stands for its parts: the part in A takes the
// appraisals of A, the part in B those of B.
TEST_F(Appreciations, UnServiceSansClassePrendSesFils) {
  Creer(Paul, A, SGA, P1, u"Groupe A");
  const uint32_t LJean = Eleve(u"Jean");
  Creer(LJean, B, SGB, P1, u"Groupe B");
  // SG is both source and destination, and only the period changes. No appraisal is attached to SG
  // itself: the texts sit on SGA and SGB and must come out on the same part.
  Coller(SG, P1, SG, P2);
  EXPECT_EQ(Texte(Paul, SGA, P2), u"Groupe A");
  EXPECT_EQ(Texte(LJean, SGB, P2, B), u"Groupe B");
  // The two crossed searches show that neither part received the appraisals of the other class.
  EXPECT_EQ(Texte(Paul, SGB, P2), u"-");
  EXPECT_EQ(Texte(LJean, SGA, P2, B), u"-");
}

// With dates, the destination asks the pupil's class and group over the
// period: the group is made of a part of A, which Anne left before the
// period and Paul did not.
TEST_F(Appreciations, UnElevePartiDuGroupeNeRecoitRien) {
  // G gets its composition here: the part A1 of class A becomes one of its components, so
  // belonging to the group can be worked out from the pupils' memberships in A1.
  TypePartieDeClasse LPartie;
  LPartie.Nom = u"A1";
  LPartie.NumeroClasse = A;
  const uint32_t LA1 = E.Refs.Creer(E.Base->XiPartieDeClasse(), LPartie);
  TypeRelationGroupeComposante c;
  c.NumeroGroupe = G;
  c.NumeroComposante = LA1;
  c.GenreComposante = TypeGenreRessource::PartieDivision;
  E.Refs.Creer(E.Base->XiRelationGroupeComposante(), c);
  const uint32_t LPeriode = Periode(u"Printemps", 45100, 45160);
  for (uint32_t e : {Paul, Anne}) {
    // Both pupils are in class A from 45000 to 45300, which covers the whole period 45100 to
    // 45160. The class therefore accepts both, and only the group can tell them apart.
    Membre(e, TypeGenreRessource::Classe, A, 45000, 45300);
    Creer(e, A, S1, P1, u"Texte");
  }
  Membre(Paul, TypeGenreRessource::PartieDivision, LA1, 45000, 45300);
  // Anne's time in A1 ends at 45050, before the period opens at 45100, while Paul's runs to 45300
  // and covers it.
  Membre(Anne, TypeGenreRessource::PartieDivision, LA1, 45000, 45050);
  Coller(S1, P1, SGA, LPeriode);
  EXPECT_EQ(Texte(Paul, SGA, LPeriode), u"Texte");
  EXPECT_EQ(Texte(Anne, SGA, LPeriode), u"-");
}

// A failing write undoes the whole paste.
TEST_F(Appreciations, UnCollageQuiEchoueNeLaisseRien) {
  Creer(Paul, A, S1, P1, u"Progrès");
  // The period number lies far beyond the two periods the fixture made, so the failure comes from
  // the destination and not from the source, which holds a text to paste.
  EXPECT_THROW(Coller(S1, P1, S2, P2 + 1000), Exception);
  EXPECT_TRUE(E.Base->XiAppreciation()->AppreciationsDeService(S2).empty());
}

// The copy takes the appraisals of every period of the source and keeps each in its own period,
// unlike the paste, which goes from one period to one other.
TEST_F(Appreciations, LaCopieNeTouchePasUneDestinationNonVide) {
  Creer(Paul, A, S1, P1, u"Un");
  Creer(Paul, A, S1, P2, u"Deux");
  S->CopieAppreciationsDeServiceVersService(S1, S2);
  EXPECT_EQ(Texte(Paul, S2, P1), u"Un");
  EXPECT_EQ(Texte(Paul, S2, P2), u"Deux");

  const uint32_t S3 = Service(A, 0, 0);
  const uint32_t LAutre = Periode(u"Autre", 0, 0);
  // Anne's text shares neither pupil nor period with those of S1, so no key would clash. One
  // appraisal anywhere in the destination is enough to stop the whole copy, and it stops without
  // an exception.
  Creer(Anne, A, S3, LAutre, u"Déjà");
  S->CopieAppreciationsDeServiceVersService(S1, S3);
  EXPECT_EQ(Texte(Paul, S3, P1), u"-");
  EXPECT_EQ(E.Base->XiAppreciation()->AppreciationsDeService(S3).size(), 1u);
}

TEST_F(Appreciations, LesTextesGeneriquesPartentAvecOuSansForcage) {
  IPtr<IServiceAppreciationGenerique> g = E.Service<IServiceAppreciationGenerique>();
  TypeFamilleGenerique f;
  f.Libelle = u"Travail";
  const uint32_t LFamille = E.Refs.Creer(E.Base->XiFamilleGenerique(), f);
  uint32_t a = 0, b = 0, x = 0;
  g->Creer(LFamille, u"Bon travail", 0, a);
  g->Creer(LFamille, u"Peut mieux faire", 0, b);
  // A text may stand only once in its family, and a family is required. x only receives the number
  // that these refused calls do not give.
  EXPECT_THROW(g->Creer(LFamille, u"Bon travail", 0, x), Exception);
  EXPECT_THROW(g->Creer(0, u"Sans famille", 0, x), Exception);
  // The second argument is the forcing. Nothing uses either text, so the deletion succeeds with it
  // and without it.
  g->Supprimer(a, false);
  g->Supprimer(b, true);
  EXPECT_FALSE(E.Base->XiAppreciationGenerique()->ArticleExiste(a));
  EXPECT_FALSE(E.Base->XiAppreciationGenerique()->ArticleExiste(b));
}

// The teacher of a ready-made text: a teacher's connection writes its own,
// whatever teacher the client names (none included); an administrator's,
// or the server's own work, writes the one named.
TEST_F(Appreciations, LeProfesseurDUnTexteGeneriqueEstCeluiDeLaConnexion) {
  using essai_connexion::TGenreConnexion;
  auto Prof = [&](const UString& ANom) {
    TypeProfesseur p;
    E.Base->XiProfesseur()->ValeursParDefaut(p);
    p.Nom = ANom;
    return E.Refs.Creer(E.Base->XiProfesseur(), p);
  };
  const uint32_t LMoi = Prof(u"MOI"), LAutre = Prof(u"AUTRE");
  TypeFamilleGenerique f;
  f.Libelle = u"Travail";
  const uint32_t LFamille = E.Refs.Creer(E.Base->XiFamilleGenerique(), f);
  IPtr<IServiceAppreciationGenerique> g = E.Service<IServiceAppreciationGenerique>();
  enum class TQui { Professeur, Administrateur, Serveur };
  // Nomme is the teacher the caller names and Attendu the one the record must bear. For a
  // teacher's connection Attendu is LMoi whatever is named; in the other rows it equals Nomme, 0
  // included for the administrator.
  const struct {
    TQui Qui;
    uint32_t Nomme, Attendu;
  } LCas[] = {{TQui::Professeur, LAutre, LMoi}, {TQui::Professeur, 0, LMoi},
              {TQui::Professeur, LMoi, LMoi},   {TQui::Administrateur, LAutre, LAutre},
              {TQui::Administrateur, 0, 0},     {TQui::Serveur, LAutre, LAutre}};
  int i = 0;
  for (const auto& c : LCas) {
    SCOPED_TRACE(i);
    // Declared inside the loop so that each case's connection is destroyed before the next begins.
    // For Serveur it stays empty, which is how the server's own work is played.
    std::optional<essai_connexion::TSousConnexion> LConnexion;
    if (c.Qui == TQui::Professeur)
      LConnexion.emplace(TGenreConnexion::Professeur, E.Base->XiProfesseur()->GetIdent(LMoi));
    else if (c.Qui == TQui::Administrateur)
      LConnexion.emplace(TGenreConnexion::Utilisateur, 0, true);
    uint32_t a = 0, b = 0;
    // Both ways of creating are tried, since each receives the teacher differently: as an argument
    // here, as a field of the model below. The index keeps the texts distinct, all cases sharing
    // one family; it advances only at the second text, so both bear the number shown in the trace.
    g->Creer(LFamille, u"Texte " + U(std::to_string(i)), c.Nomme, a);
    TypeAppreciationGenerique m;
    m.NumeroFamilleGenerique = LFamille;
    m.Libelle = u"Modèle " + U(std::to_string(i++));
    m.NumeroProfesseur = c.Nomme;
    g->CreerSurModele(m, b);
    EXPECT_EQ(E.Base->XiAppreciationGenerique()->Article(a).NumeroProfesseur, c.Attendu);
    EXPECT_EQ(E.Base->XiAppreciationGenerique()->Article(b).NumeroProfesseur, c.Attendu);
  }
}

}  // namespace essai_appreciations
}  // namespace tessaron
