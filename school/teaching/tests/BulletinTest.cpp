// The report-card layouts' service over the structure services' test kit.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "school/interfaces/grading/ServiceSco_Bulletin.h"
#include "school/interfaces/life/ServiceSco_RelationStagePeriodeNotation.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/model/grading/TableSco_PeriodeNotation.h"
#include "school/model/grading/TableSco_RelationPeriodeNotationClasse.h"
#include "school/model/grading/TablesScoBulletins.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/life/TableSco_Stage.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/structure/TableSco_Entete.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron {
namespace essai_bulletins {

using namespace essai_structure;

// The lookup compares names one by one and throws when none matches, so a caller can bind the
// reference without testing for null. The object returned is the one held in the declared list,
// not a copy.
const TDeclarationService& Declaration(const char16_t* ANom) {
  for (const TDeclarationService* d : ServicesDeclares())
    if (d->Nom == ANom) return *d;
  throw Exception(u"service non déclaré");
}

// The configuration's ECTS setting written as the service will.
class TConfigurationEssai : public TDouble, public TNonApplicable_IServiceParametresConfiguration {
 public:
  TS_CLASSE(TConfigurationEssai, TDouble)
  TS_INTERFACES(IServiceParametresConfiguration)
  using TDouble::TDouble;
  // The call is both noted and applied: the service under test then reads the new setting back
  // from the base, as do the tests. With the note alone, GetGestionECTS would keep its former
  // value and the next change would be judged against it.
  void ModifierGestionECTS(bool AGestion) override {
    J->Noter(std::string("Configuration.ModifierGestionECTS ") + (AGestion ? "1" : "0"));
    B->ParametresConfiguration()->SetGestionECTS(AGestion);
  }
};

// The internships' links with periods, noted.
class TStagesPeriodesEssai : public TDouble,
                             public TNonApplicable_IServiceRelationStagePeriodeNotation {
 public:
  TS_CLASSE(TStagesPeriodesEssai, TDouble)
  TS_INTERFACES(IServiceRelationStagePeriodeNotation)
  using TDouble::TDouble;
  // The whole call becomes one journal line and no link is written to a table. Stages 4 and 5 with
  // period 7, no differential deletion and OOT_ContinuerSiErreur give "StagesPeriodes.CreerTableau
  // 4 5 / 7 continuer". The slash separates the two lists even when one is empty, and any other
  // policy reads " autre".
  void CreerTableau(std::span<const uint32_t> AStages, std::span<const uint32_t> APeriodes,
                    bool AAvecSuppressionDifferentiel,
                    const TypeOptionOperationTableau& AOption) override {
    std::string a = "StagesPeriodes.CreerTableau";
    for (uint32_t s : AStages) a += " " + std::to_string(s);
    a += " /";
    for (uint32_t p : APeriodes) a += " " + std::to_string(p);
    a += AAvecSuppressionDifferentiel ? " diff" : "";
    a += AOption == OOT_ContinuerSiErreur ? " continuer" : " autre";
    J->Noter(a);
  }
};

// Every test starts with one layout already present, the protected standard one, so row counts
// include it and a deletion has a layout to fall back on.
class Bulletins : public ::testing::Test {
 protected:
  Bulletins() {
    InscrireDouble<IServiceParametresConfiguration, TConfigurationEssai>(&E.Proxies, &*E.Base,
                                                                         &E.Journal);
    SubstituerDouble<IServiceRelationStagePeriodeNotation, TStagesPeriodesEssai>(
        &E.Proxies, &*E.Base, &E.Journal);
    S = E.Service<IServiceBulletin>();
    S->Creer(u"Standard", Standard);
    // Creation through the service supplies the number; protection and the role of standard layout
    // are then set directly on the table, because both need that number.
    E.Base->XiBulletin()->ProtegerBulletin(Standard);
    E.Base->XiBulletin()->SetNumeroBulletinStandard(Standard);
  }
  // The destructor body runs before any member is destroyed, so the service reference is dropped
  // while E still exists. Keep E declared before S for the same reason.
  ~Bulletins() override { S = nullptr; }
  // A refusal by the service passes through as its exception, so a number is returned only when
  // the creation succeeded.
  uint32_t Creer(const UString& ANom) {
    uint32_t n = 0;
    S->Creer(ANom, n);
    return n;
  }
  // The row comes back by value: a test can edit it freely, and nothing reaches the table until it
  // is handed to a service call.
  TypeBulletin Lire(uint32_t n) { return E.Base->XiBulletin()->Article(n); }
  // A class's period row that uses the layout.
  uint32_t Relation(uint32_t ABulletin, bool ANotesCloturees = false) {
    TypeRelationPeriodeNotationClasse r;
    E.Base->XiRelationPeriodeNotationClasse()->ValeursParDefaut(r);
    r.NumeroBulletin = ABulletin;
    r.NoteCloturee = ANotesCloturees;
    TypePeriodeNotation p;
    E.Base->XiPeriodeNotation()->InitialiserArticle(&p);
    // The counter gives each row its own period label, PA, then PB, then PC. It restarts at A in
    // each test, since the framework builds a new fixture object for each.
    p.Libelle = u"P" + UString(1, char16_t(u'A' + FPeriode++));
    // The period is created first because the class's row stores its number.
    r.NumeroPeriodeNotation = E.Refs.Creer(E.Base->XiPeriodeNotation(), p);
    return E.Refs.Creer(E.Base->XiRelationPeriodeNotationClasse(), r);
  }
  uint32_t BulletinDe(uint32_t ARelation) {
    return E.Base->XiRelationPeriodeNotationClasse()->Article(ARelation).NumeroBulletin;
  }

  TEcoleEssai E;
  IPtr<IServiceBulletin> S;
  uint32_t Standard = 0;

 private:
  uint32_t FPeriode = 0;
};

// Only the name is supplied here, so every other value checked was filled in during creation.
TEST_F(Bulletins, UnNouveauBulletinPrendLesValeursDeLaTableEtLEnteteParDefaut) {
  const TypeBulletin b = Lire(Creer(u"Trimestre"));
  EXPECT_EQ(b.Nom, u"Trimestre");
  EXPECT_EQ(b.OrigineCreation, OCB_Utilisateur);
  EXPECT_EQ(b.Titre, u"Bulletin du <<Période>>");
  EXPECT_EQ(b.NomEntete, u"Corvalis");
  EXPECT_EQ(b.NumeroEntete, E.Base->XiEntete()->NumeroEnteteParDefaut());
  EXPECT_EQ(b.AfficherDestinataire, AD_AfficherAdresse);
  EXPECT_EQ(b.NombreAppreciations, 3u);
  EXPECT_EQ(b.Appreciations[0].IntituleBulletin, u"Appréciations");
  EXPECT_TRUE(b.Appreciations[0].Affiche);
  EXPECT_FALSE(b.Appreciations[2].Affiche);
  EXPECT_EQ(b.AppreciationsGenerales[2].IntituleBulletin, u"Appréciation globale");
  EXPECT_TRUE(b.AppreciationsGenerales[6].Affiche);
  EXPECT_EQ(b.AFPS.IntituleBulletin,
            u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\"");
  EXPECT_EQ(b.ASSR.IntituleBulletin, u"Attestation Scolaire de Sécurité Routière ");
  // Copying the flags into a vector lets one comparison check both their number and their values.
  const std::vector<bool> LOrientation(b.OrientationVisible.begin(), b.OrientationVisible.end());
  EXPECT_EQ(LOrientation, (std::vector<bool>{false, true, true, true, true, false, false}));
  for (const TypeEsthetiqueBulletin& e : b.EsthetiqueBulletin) {
    EXPECT_FALSE(e.AvecCadre);
    EXPECT_EQ(e.CouleurFond, 0x00FFFFFFu);
  }
  EXPECT_TRUE(b.OrientationPortrait);
  EXPECT_EQ(b.NomCoSignataire, u"Le chef d'établissement-adjoint");
}

TEST_F(Bulletins, UnNomNeSertQuUneFois) {
  Creer(u"Semestre");
  uint32_t n = 0;
  EXPECT_ANY_THROW(S->Creer(u"Semestre", n));
  // The two rows are the standard layout and "Semestre"; the refused duplicate must not leave a
  // third.
  EXPECT_EQ(E.Base->XiBulletin()->NbArticles(), 2);
  const uint32_t b = Creer(u"Autre");
  EXPECT_ANY_THROW(S->ModifierNom(b, u"Semestre"));
  EXPECT_EQ(Lire(b).Nom, u"Autre");
}

TEST_F(Bulletins, LeStandardNeChangeNiDeNomNiNEstSupprimeMaisSonContenuSi) {
  EXPECT_ANY_THROW(S->ModifierNom(Standard, u"Mien"));
  EXPECT_ANY_THROW(S->Supprimer(Standard));
  TypeBulletin b = Lire(Standard);
  b.Titre = u"Bulletin";
  // The record was read from the table, so it still carries the name "Standard": a whole-record
  // change is accepted on the protected layout as long as the name is unchanged.
  S->Modifier(Standard, b);
  EXPECT_EQ(Lire(Standard).Titre, u"Bulletin");
  EXPECT_EQ(Lire(Standard).Nom, u"Standard");
  EXPECT_TRUE(E.Base->XiBulletin()->ArticleExiste(Standard));
}

// The three flags form a chain: detailing unjustified absences needs absences shown, and showing
// only unjustified ones needs that detail. In the second case absences are on but the detail is
// off, so "only" falls from true to false; in the third all three are on and stay on.
TEST_F(Bulletins, LesAbsencesDuBulletinDeClasseNormaliseesJusquAuClient) {
  const struct {
    bool Absences, Preciser, Uniquement;
    bool PreciserApres, UniquementApres;
  } KCas[] = {{false, true, true, false, false},
              {true, false, true, false, false},
              {true, true, true, true, true},
              {false, false, true, false, false}};
  const uint32_t n = Creer(u"Classe");
  for (const auto& c : KCas) {
    // The same layout serves all the cases. Each pass sets all three flags, so nothing from the
    // preceding case influences the next.
    TypeBulletin b = Lire(n);
    b.AffichageAbsenceBulletinClasse.AfficherAbsences = c.Absences;
    b.AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees = c.Preciser;
    b.AffichageAbsenceBulletinClasse.AfficherUniquementInjustifiees = c.Uniquement;
    S->Modifier(n, b);
    // The list is built after the call, so its copy of b shows what the service wrote back into
    // the caller's record. Checking the stored row alone would miss a caller left with flags that
    // differ from the table.
    for (const TypeBulletin& r : {b, Lire(n)}) {
      EXPECT_EQ(r.AffichageAbsenceBulletinClasse.PreciserAbsencesInjustifiees, c.PreciserApres);
      EXPECT_EQ(r.AffichageAbsenceBulletinClasse.AfficherUniquementInjustifiees, c.UniquementApres);
    }
  }
}

TEST_F(Bulletins, LaGestionECTSSuitLesBulletinsQuiLaMontrent) {
  const uint32_t a = Creer(u"A"), b = Creer(u"B");
  // The row is read again before each change, so only AfficherECTS differs from what is stored.
  auto Ects = [&](uint32_t n, bool AAfficher) {
    TypeBulletin r = Lire(n);
    r.AfficherECTS = AAfficher;
    S->Modifier(n, r);
  };
  Ects(a, true);
  Ects(b, true);   // already on: no call
  Ects(a, false);  // b still shows them
  EXPECT_TRUE(E.Base->ParametresConfiguration()->GetGestionECTS());
  Ects(b, false);
  EXPECT_FALSE(E.Base->ParametresConfiguration()->GetGestionECTS());
  // The comparison is exact: four changes must yield two calls, one when the first layout turns
  // the display on and one when the last turns it off. A redundant call would fail here even
  // though the setting ended up right.
  EXPECT_EQ(E.Journal.De("Configuration."),
            (std::vector<std::string>{"Configuration.ModifierGestionECTS 1",
                                      "Configuration.ModifierGestionECTS 0"}));
}

TEST_F(Bulletins, LEnteteDoitEtreUnEntete) {
  const uint32_t n = Creer(u"Lettre");
  TypeEntete e;
  E.Base->XiEntete()->ValeursParDefaut(e);
  e.Libelle = u"Autre";
  const uint32_t LAutre = E.Base->XiEntete()->CreerArticle(e);
  S->ModifierNumeroEntete(n, LAutre);
  EXPECT_EQ(Lire(n).NumeroEntete, LAutre);
  EXPECT_ANY_THROW(S->ModifierNumeroEntete(n, LAutre + 100));
  // Zero is refused like an unknown number, so this setter cannot be used to leave a layout
  // without a header.
  EXPECT_ANY_THROW(S->ModifierNumeroEntete(n, 0));
  EXPECT_EQ(Lire(n).NumeroEntete, LAutre);
}

TEST_F(Bulletins, LaSuppressionDonneLeStandardAuxPeriodesDesClasses) {
  const uint32_t n = Creer(u"Ancien"), LAutre = Creer(u"Autre");
  // Two rows use the layout to be deleted and one uses another, which shows both that every user
  // is moved and that unrelated rows are not.
  const uint32_t r1 = Relation(n), r2 = Relation(n), r3 = Relation(LAutre);
  S->Supprimer(n);
  EXPECT_FALSE(E.Base->XiBulletin()->ArticleExiste(n));
  EXPECT_EQ(BulletinDe(r1), Standard);
  EXPECT_EQ(BulletinDe(r2), Standard);
  EXPECT_EQ(BulletinDe(r3), LAutre);

  // A closed period keeps the layout, which then cannot go: nothing changes.
  const uint32_t LOuverte = Relation(LAutre), LFermee = Relation(LAutre, true);
  // Three rows use this layout and one closed row is enough to refuse. The open rows must still
  // name it afterwards: moving them to the standard before noticing the closed one would leave a
  // half-done deletion.
  EXPECT_ANY_THROW(S->Supprimer(LAutre));
  EXPECT_TRUE(E.Base->XiBulletin()->ArticleExiste(LAutre));
  EXPECT_EQ(BulletinDe(LOuverte), LAutre);
  EXPECT_EQ(BulletinDe(LFermee), LAutre);
  EXPECT_EQ(BulletinDe(r3), LAutre);
}

// Under OOT_AnnulerSiErreur the standard layout in the array undoes the
// deletion before it and its relations' moves, in process as remotely (in
// the call's transaction); the other policies go on past it.
TEST_F(Bulletins, UnTableauRefuseSousAnnulerSiErreurNeLaissePasDeTrace) {
  const uint32_t n = Creer(u"Ancien"), r = Relation(n);
  // The order matters: n can be deleted and comes first, so its deletion has to be undone when the
  // standard layout is then refused. With the standard first, there would be nothing to undo.
  const uint32_t v[] = {n, Standard};
  const auto RienNaChange = [&] {
    EXPECT_TRUE(E.Base->XiBulletin()->ArticleExiste(n));
    EXPECT_EQ(BulletinDe(r), n);
  };
  EXPECT_THROW(S->SupprimerTableau(v, OOT_AnnulerSiErreur), Exception);
  RienNaChange();
  {
    TAppelantDistant<IServiceBulletin> LDistant(E, Declaration(u"TServiceBulletin"),
                                                TConnexion::Modification);
    // The remote caller is given identifiers from GetIdent, where the direct call above takes row
    // numbers.
    const uint32_t LIdents[] = {E.Base->XiBulletin()->GetIdent(n),
                                E.Base->XiBulletin()->GetIdent(Standard)};
    EXPECT_ANY_THROW(LDistant->SupprimerTableau(LIdents, OOT_AnnulerSiErreur));
    RienNaChange();
  }
  // The same array under the continuing policy deletes n and moves its row to the standard, while
  // the refused entry raises no exception and a result object is returned.
  const IPtr<IResultat> LResultat = S->SupprimerTableau(v, OOT_ContinuerSiErreur);
  ASSERT_TRUE(LResultat);
  EXPECT_FALSE(E.Base->XiBulletin()->ArticleExiste(n));
  EXPECT_EQ(BulletinDe(r), Standard);
  EXPECT_TRUE(E.Base->XiBulletin()->ArticleExiste(Standard));
}

// The internships of the pupils the layout covers in each period of its
// classes are linked with that period; a layout no class uses changes
// alone.
TEST_F(Bulletins, LaPublicationDesStagesLieLesStagesDesElevesCouverts) {
  const uint32_t n = Creer(u"Stages");
  TypeBulletin b = Lire(n);
  b.AfficherInfosGeneralesStages = true;
  // No class row names the layout yet, so the flag is stored and the journal stays empty. That
  // also means the later journal check sees the second call alone.
  S->ModifierPublicationStage(n, b);
  EXPECT_TRUE(Lire(n).AfficherInfosGeneralesStages);
  EXPECT_TRUE(E.Journal.De("StagesPeriodes").empty());

  TBaseXiSco* B = &*E.Base;
  B->ParametresAnnee()->SetPremiereDate(45901);
  B->ParametresAnnee()->SetDerniereDate(46206);
  const auto Periode = [&](const char16_t* ALibelle, double ADebut, double AFin) {
    TypePeriodeNotation p;
    B->XiPeriodeNotation()->ValeursParDefaut(p);
    p.Libelle = ALibelle;
    p.DateDebut = ADebut;
    p.DateFin = AFin;
    return E.Refs.Creer(B->XiPeriodeNotation(), p);
  };
  // The periods meet without overlapping, 45901 to 45991 and 45992 to 46206, so a membership
  // ending on 45991 touches only the first.
  const uint32_t p1 = Periode(u"Automne", 45901, 45991), p2 = Periode(u"Hiver", 45992, 46206);
  const uint32_t k = E.Refs.Creer(B->XiClasse(), [&] {
    TypeClasse c;
    B->XiClasse()->ValeursParDefaut(c);
    c.Nom = u"1STAGE";
    return c;
  }());
  // The class uses the layout in both periods, so only the pupil's membership dates can tell them
  // apart.
  for (uint32_t p : {p1, p2}) {
    TypeRelationPeriodeNotationClasse r;
    B->XiRelationPeriodeNotationClasse()->ValeursParDefaut(r);
    r.NumeroClasse = k;
    r.NumeroPeriodeNotation = p;
    r.NumeroBulletin = n;
    E.Refs.Creer(B->XiRelationPeriodeNotationClasse(), r);
  }
  TypeEleve e;
  B->XiEleve()->ValeursParDefaut(e);
  e.Nom = u"STAGIAIRE";
  const uint32_t x = E.Refs.Creer(B->XiEleve(), e);
  TypeRelationRessourceEleve m;
  m.GenreRessource = TypeGenreRessource::Classe;
  m.NumeroRessource = k;
  m.NumeroEleve = x;
  m.DateDebut = 45901;
  m.DateFin = 45991;  // left the class after the first period
  E.Refs.Creer(B->XiRelationRessourceEleve(), m);
  TypeStage t;
  B->XiStage()->ValeursParDefaut(t);
  t.NumeroEleve = x;
  const uint32_t s = E.Refs.Creer(B->XiStage(), t);
  // The display flag is already on in the stored row, so the links are made from the layout's
  // present use, not only when the flag changes.
  S->ModifierPublicationStage(n, b);
  // A single line is expected: the second period, in which the pupil is no longer in the class,
  // produces no call, not even one with an empty stage list. The missing " diff" also checks that
  // no differential deletion is requested.
  EXPECT_EQ(E.Journal.De("StagesPeriodes"),
            (std::vector<std::string>{"StagesPeriodes.CreerTableau " + std::to_string(s) + " / " +
                                      std::to_string(p1) + " continuer"}));
}

}  // namespace essai_bulletins
}  // namespace tessaron
