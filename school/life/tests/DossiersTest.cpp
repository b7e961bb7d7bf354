// The dossiers and their elements, actors, places and objects on a small
// school: the dossier opened for an event, the deletion that takes the events
// only this dossier holds, publication up and down, the purges at twelve
// calendar months, the object that requires a dossier, the fixed objects'
// silence, the cascades of the deletions of an object, a place and an
// actor, and the rights of a remote caller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "essais/RefusEssai.h"
#include "foundation/noyau/FormatDate.h"
#include "school/interfaces/life/ServiceSco_ActeurDossier.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_ElementDossier.h"
#include "school/interfaces/life/ServiceSco_LieuDossier.h"
#include "school/interfaces/life/ServiceSco_ObjetDossier.h"
#include "school/life/tests/DossiersEssai.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {

// Needed only by the last test, which calls the objects' service as a remote client; the others
// use the local services of the school.
const TDeclarationService& DeclarationServiceObjetDossier();

namespace essai_dossiers {

using essai::Refus;

// Googletest builds a new fixture for each test, so each one starts from its own school, with its
// own rows and an empty set of calls to refuse. S is the dossiers' service under test; tests of
// the other services fetch theirs from E.
class Dossiers : public ::testing::Test {
 protected:
  Dossiers() : S(E.Service<IServiceDossier>()) {}
  // The service is let go before the members are destroyed, so the school outlives this reference
  // to it.
  ~Dossiers() override { S = nullptr; }
  TXiDossier* Td() { return E.B()->XiDossier(); }
  TXiElementDossier* Te() { return E.B()->XiElementDossier(); }
  // Looks the row up again at each use, so an assertion placed after a service call reads the row
  // as that call left it.
  const TypeDossier& D(uint32_t n) { return Td()->Article(n); }
  // Gives the table in which an event of that genre is stored. A genre without a case of its own
  // falls back to the pupils' absences, so a new genre stored elsewhere needs its case here before
  // a test uses it.
  TXiClientServeur_* Table(TypeGenreElementDossier AGenre) {
    TBaseXiSco* B = E.B();
    switch (AGenre) {
      case GE_Punition:
        return B->XiPunition();
      case GE_Sanction:
        return B->XiSanction();
      case GE_AbsenceRepas:
        return B->XiAbsenceRepas();
      default:
        return B->XiAbsenceEleve();
    }
  }

  // Must stay declared before S: the constructor initialises S from E, and members are initialised
  // in the order of their declaration.
  TEcoleDossiers E;
  IPtr<IServiceDossier> S;
};

// --- A dossier opened for one event.

TEST_F(Dossiers, OuvertPourUnePunitionOuUneSanction) {
  const uint32_t LObjetPunition = E.Objet(u"Insolence");
  const uint32_t LAutre = E.Objet(u"Dégradation");
  const uint32_t LSocial = E.Objet(u"Déménagement", false, CD_Social);
  // The dates 45123 and 45200 differ from the kit's defaults of 45000 and 45010, so the date
  // expected on the dossier can only have come from the event.
  const uint32_t p = E.Punition(LObjetPunition, 45123);
  const uint32_t s = E.Sanction(LObjetPunition, 45200);
  const struct {
    const char* Cas;
    TypeGenreElementDossier Genre;
    uint32_t Element, Objet;
    uint32_t ObjetAttendu;
    TypeGenreCategorieDossier Categorie;
    double Date;
  } KCas[] = {
      // The punishment's own object, whatever the one given.
      {"punition", GE_Punition, p, LAutre, LObjetPunition, CD_Comportement, 45123},
      // The object given, and its category.
      {"sanction", GE_Sanction, s, LSocial, LSocial, CD_Social, 45200},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    uint32_t n = 0;
    // The object given decides for the sanction but not for the punishment: with LAutre given, the
    // punishment's dossier still takes LObjetPunition.
    S->CreerPourElementDeGenre(c.Genre, c.Element, c.Objet, 0, 0, n);
    ASSERT_TRUE(Td()->ArticleExiste(n));
    EXPECT_EQ(D(n).NumeroObjetDossier, c.ObjetAttendu);
    EXPECT_EQ(D(n).GenreCategorieDossier, c.Categorie);
    // The expected pupil is read from the event's own row, since the call is not told whose
    // dossier it opens.
    EXPECT_EQ(D(n).NumeroEleve, c.Genre == GE_Punition
                                    ? E.B()->XiPunition()->Article(p).NumeroEleve
                                    : E.B()->XiSanction()->Article(s).NumeroEleve);
    EXPECT_EQ(D(n).DateDossier.Valeur, c.Date);
    EXPECT_TRUE(D(n).Deploye);
    const std::vector<uint32_t> LElements = Te()->ListerParDossier(n);
    // ASSERT, because the lines below read the first element and an empty list has none.
    ASSERT_EQ(LElements.size(), 1u);
    EXPECT_EQ(Te()->Article(LElements[0]).GenreElement, c.Genre);
    EXPECT_EQ(Te()->Article(LElements[0]).NumeroElement, c.Element);
    EXPECT_FALSE(Te()->Article(LElements[0]).PublicationWeb);
  }
}

TEST_F(Dossiers, OuvertPourUnAutreGenreOuSansEvenementRienNEstCree) {
  const uint32_t o = E.Objet(u"Retards répétés");
  const uint32_t p = E.Punition(o);
  const int LDossiers = Td()->NbArticles();
  const int LElements = Te()->NbArticles();
  // Each case spoils a single argument and keeps the others valid, so the refusal has one possible
  // cause. The last two show that the object must exist even for a punishment, although the
  // dossier would then take the punishment's own object.
  const struct {
    const char* Cas;
    TypeGenreElementDossier Genre;
    uint32_t Element, Objet;
  } KCas[] = {
      {"un autre genre", GE_Absence, p, o},
      {"punition inconnue", GE_Punition, p + 100, o},
      {"objet inconnu", GE_Punition, p, o + 100},
      {"aucun objet", GE_Punition, p, 0},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // Starts at 99 so that the 0 expected afterwards proves that the call itself cleared it.
    uint32_t n = 99;
    EXPECT_ANY_THROW(S->CreerPourElementDeGenre(c.Genre, c.Element, c.Objet, 0, 0, n));
    EXPECT_EQ(n, 0u);
    // Both counts are compared because a dossier written before its element was refused would
    // otherwise remain unnoticed.
    EXPECT_EQ(Td()->NbArticles(), LDossiers);
    EXPECT_EQ(Te()->NbArticles(), LElements);
  }
}

// --- Deletion.

// A dossier with one element; the event goes with it only when no other
// dossier holds it and its kind says so.
TEST_F(Dossiers, SuppressionEtLesEvenementsQuIlEstSeulATenir) {
  // For a punishment this is what decides: its object must require a dossier for the punishment to
  // go with its last one. A sanction goes in either case, so its rows use the plain object.
  const uint32_t LLibre = E.Objet(u"Bavardage");
  const uint32_t LObligatoire = E.Objet(u"Violence", true);
  // The events are functions, run inside the loop, so each case works on a fresh row instead of
  // one that an earlier case may have deleted. An empty Appel means that no deletion may be asked
  // of any doubled service.
  const struct {
    const char* Cas;
    TypeGenreElementDossier Genre;
    std::function<uint32_t()> Evenement;
    bool Partage;  // also an element of another dossier
    bool EvenementSupprime;
    const char* Appel;  // the deletion asked of the event's service
  } KCas[] = {
      {"sanction seule", GE_Sanction, [&] { return E.Sanction(LLibre); }, false, true,
       "Sanction.SupprimerTableau"},
      {"sanction partagée", GE_Sanction, [&] { return E.Sanction(LLibre); }, true, false, ""},
      {"punition d'un objet sans dossier obligatoire", GE_Punition,
       [&] { return E.Punition(LLibre); }, false, false, ""},
      {"punition d'un objet à dossier obligatoire", GE_Punition,
       [&] { return E.Punition(LObligatoire); }, false, true, "Punition.SupprimerTableau"},
      {"punition partagée à dossier obligatoire", GE_Punition,
       [&] { return E.Punition(LObligatoire); }, true, false, ""},
      {"absence au repas", GE_AbsenceRepas, [&] { return E.AbsenceRepas(); }, false, false, ""},
      {"absence", GE_Absence, [] { return 0u; }, false, false, ""},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Cas);
    // Drops what the preceding cases noted, so that only this case's deletions are compared.
    E.Journal.Appels.clear();
    const uint32_t d = E.Dossier(LLibre);
    const uint32_t LElement = E.Element(d, c.Genre, c.Evenement());
    // Read back from the element, because the absence case passes 0 and the kit then makes the row
    // itself.
    const uint32_t LEvenement = Te()->Article(LElement).NumeroElement;
    TXiClientServeur_* LTable = Table(c.Genre);
    const uint32_t LAutre = c.Partage ? E.Dossier(LLibre) : 0;
    const uint32_t LElementAutre = c.Partage ? E.Element(LAutre, c.Genre, LEvenement) : 0;
    S->Supprimer(d);
    EXPECT_FALSE(Td()->ArticleExiste(d));
    EXPECT_TRUE(Te()->ListerParDossier(d).empty());
    EXPECT_EQ(LTable->ArticleExiste(LEvenement), !c.EvenementSupprime);
    // The first character tells whether a call is expected. For a sanction numbered 5 the text is
    // "Sanction.SupprimerTableau 5", as Liste writes it.
    const std::string LAttendu =
        *c.Appel ? std::string(c.Appel) + " " + std::to_string(LEvenement) : "";
    // Keeps the array deletions of all the doubles, so a deletion asked of the wrong service fails
    // the case too; other kinds of calls are left out.
    std::vector<std::string> LSuppressions;
    for (const std::string& a : E.Journal.Appels)
      if (a.find(".SupprimerTableau") != std::string::npos) LSuppressions.push_back(a);
    EXPECT_EQ(LSuppressions,
              LAttendu.empty() ? std::vector<std::string>{} : std::vector<std::string>{LAttendu});
    // The second dossier and its element must remain whole, since the event they point to is still
    // there.
    if (c.Partage) {
      EXPECT_TRUE(Td()->ArticleExiste(LAutre));
      EXPECT_TRUE(Te()->ArticleExiste(LElementAutre));
    }
  }
}

TEST_F(Dossiers, UneCascadeQuiEchoueDefaitToute) {
  const uint32_t o = E.Objet(u"Vol");
  const uint32_t d = E.Dossier(o);
  const uint32_t s = E.Sanction(o);
  const uint32_t e = E.Element(d, GE_Sanction, s);
  // A second element of another genre, so that the test also covers an element whose event raises
  // no refusal.
  const uint32_t LAutreElement = E.Element(d, GE_Absence, 0);
  // The text must equal the journal entry to the letter. The double notes before it deletes, so
  // the sanction's row is still there when the refusal is raised.
  E.Journal.Echecs.insert("Sanction.SupprimerTableau " + std::to_string(s));
  // The refusal comes out of the dossier's deletion with the double's own message, and the checks
  // below find all four rows as they were before the call.
  EXPECT_EQ(Refus([&] { S->Supprimer(d); }), "refusé par le double");
  EXPECT_TRUE(Td()->ArticleExiste(d));
  EXPECT_TRUE(Te()->ArticleExiste(e));
  EXPECT_TRUE(Te()->ArticleExiste(LAutreElement));
  EXPECT_TRUE(E.B()->XiSanction()->ArticleExiste(s));
}

// The documents attached to the dossier alone go with it.
TEST_F(Dossiers, SuppressionPrendLesDocumentsDuDossierSeul) {
  const uint32_t o = E.Objet(u"Fraude");
  const uint32_t d = E.Dossier(o), LAutre = E.Dossier(o);
  auto Document = [&](const char16_t* ALibelle) {
    TypeDocJointEleve j;
    j.NumeroEleve = E.Eleve();
    // A link, so the document needs no file on disk.
    j.LienExterne.NatureDocument = DJ_URL;
    j.LienExterne.LibellePublie = ALibelle;
    return E.Refs.Creer(E.B()->XiDocJointEleve(), j);
  };
  // Ties a document to a dossier. The genre matters as much as the number: the same number under
  // another genre would name another kind of event.
  auto Relier = [&](uint32_t ADocument, uint32_t ADossier) {
    TypeRelationDocJointEleveEvenementVS r;
    r.NumeroDocJointEleve = ADocument;
    r.GenreEvenementVS = GEVS_DossierVS;
    r.NumeroEvenementVS = ADossier;
    return E.Refs.Creer(E.B()->XiRelationDocJointEleveEvenementVS(), r);
  };
  // The first document belongs to d alone and must go with it; the second is also tied to LAutre
  // and must stay.
  const uint32_t LSeul = Document(u"rapport"), LPartage = Document(u"photo");
  Relier(LSeul, d);
  Relier(LPartage, d);
  // The one relation expected to survive, so its number is kept for the last check.
  const uint32_t LGardee = Relier(LPartage, LAutre);
  S->Supprimer(d);
  EXPECT_FALSE(E.B()->XiDocJointEleve()->ArticleExiste(LSeul));
  EXPECT_TRUE(E.B()->XiDocJointEleve()->ArticleExiste(LPartage));
  EXPECT_EQ(E.B()->XiRelationDocJointEleveEvenementVS()->ListerParDocJoint(LPartage),
            std::vector<uint32_t>{LGardee});
}

// --- Publication.

TEST_F(Dossiers, LaPublicationDuDossierSuitSesElements) {
  IPtr<IServiceElementDossier> se = E.Service<IServiceElementDossier>();
  const uint32_t o = E.Objet(u"Retard");
  const uint32_t d = E.Dossier(o);
  // Passing 0 makes a real absence for the element; its number is read back below to put the same
  // absence in the other dossier.
  const uint32_t e1 = E.Element(d, GE_Absence, 0);
  const uint32_t e2 = E.Element(d, GE_Retard, 0);
  // Another dossier holding the same event does not count.
  const uint32_t LAutre = E.Dossier(o);
  E.Element(LAutre, GE_Absence, Te()->Article(e1).NumeroElement, true);
  // Publishing one element is enough to publish its dossier.
  se->ModifierPublicationWeb(e1, true);
  EXPECT_TRUE(D(d).PublicationWeb);
  se->ModifierPublicationWeb(e2, true);
  se->ModifierPublicationWeb(e1, false);
  EXPECT_TRUE(D(d).PublicationWeb);  // e2 still published
  se->ModifierPublicationWeb(e2, false);
  // With its last published element withdrawn, the dossier is withdrawn too. The other dossier's
  // element on the same absence is still published, so a search by event instead of by dossier
  // would give true here.
  EXPECT_FALSE(D(d).PublicationWeb);
  // The dossier with its elements, and back.
  S->ModifierPublicationWeb(d, true, true);
  EXPECT_TRUE(D(d).PublicationWeb);
  EXPECT_TRUE(Te()->Article(e1).PublicationWeb);
  EXPECT_TRUE(Te()->Article(e2).PublicationWeb);
  // With the last argument false only the dossier changes: it ends up withdrawn while its elements
  // remain published.
  S->ModifierPublicationWeb(d, false, false);
  EXPECT_FALSE(D(d).PublicationWeb);
  EXPECT_TRUE(Te()->Article(e1).PublicationWeb);
  EXPECT_THROW(S->ModifierPublicationWeb(d + 100, true, true), EExceptionArticleInexistant);
}

// --- Purges.

TDateTime Date(int a, int m, int j) {
  return TDateTime(EncoderDate(a, m, j));
}

// Today 28 February 2025: twelve calendar months back is 28 February 2024,
// and 29 February 2024 moves forward to 28 February 2025.
TEST_F(Dossiers, PurgesAuDelaDeDouzeMois) {
  // A named local, so that the fixed date is still in force when both purges run.
  TSourceAujourdhuiModele LAujourdhui([] { return Date(2025, 2, 28); });
  const uint32_t o = E.Objet(u"Absentéisme");
  // The two flags give what must remain after the first purge and after the second. The limit is
  // the day itself: 28 February 2024 is kept, even late in that day at +0.9, and 27 February is
  // not. The old social dossier passes the first purge by its category and falls to the second,
  // which ignores categories.
  const struct {
    const char* Cas;
    TDateTime Date;
    TypeGenreCategorieDossier Categorie;
    bool GardeParComportement, GardeParTous;
  } KCas[] = {
      {"29 février", Date(2024, 2, 29), CD_Comportement, true, true},
      {"douze mois exactement", Date(2024, 2, 28), CD_Comportement, true, true},
      {"un jour de plus", Date(2024, 2, 27), CD_Comportement, false, false},
      {"douze mois, dans la journée", TDateTime(Date(2024, 2, 28).Valeur + 0.9), CD_Comportement,
       true, true},
      {"ancien, social", Date(2023, 5, 1), CD_Social, true, false},
      {"récent, santé", Date(2025, 1, 1), CD_Sante, true, true},
  };
  // Filled in the order of the cases, so that position i in one matches position i in the other.
  std::vector<uint32_t> LDossiers;
  for (const auto& c : KCas) LDossiers.push_back(E.Dossier(o, c.Date, c.Categorie));
  S->SupprimerDossiersComportementDePlusDUnAn();
  for (size_t i = 0; i < LDossiers.size(); ++i)
    EXPECT_EQ(Td()->ArticleExiste(LDossiers[i]), KCas[i].GardeParComportement) << KCas[i].Cas;
  // Runs on what the first purge left, so a dossier already gone must be marked false in both
  // columns.
  S->SupprimerTousLesDossiersDePlusDUnAn();
  for (size_t i = 0; i < LDossiers.size(); ++i)
    EXPECT_EQ(Td()->ArticleExiste(LDossiers[i]), KCas[i].GardeParTous) << KCas[i].Cas;
}

// One failing dossier is only counted: the purge goes on.
TEST_F(Dossiers, UnePurgeContinueApresUnEchec) {
  TSourceAujourdhuiModele LAujourdhui([] { return Date(2025, 6, 1); });
  const uint32_t o = E.Objet(u"Bagarre");
  // Made first and dated one day earlier, so a purge going by number or by date meets the failing
  // dossier before the other one.
  const uint32_t LEchoue = E.Dossier(o, Date(2020, 1, 1));
  const uint32_t s = E.Sanction(o);
  E.Element(LEchoue, GE_Sanction, s);
  const uint32_t LPurge = E.Dossier(o, Date(2020, 1, 2));
  // The sanction is held by this dossier alone, so deleting the dossier asks for the sanction's
  // deletion, which the double then refuses.
  E.Journal.Echecs.insert("Sanction.SupprimerTableau " + std::to_string(s));
  // Called without a guard: an exception coming out of the purge would fail the test.
  S->SupprimerTousLesDossiersDePlusDUnAn();
  EXPECT_TRUE(Td()->ArticleExiste(LEchoue));
  EXPECT_FALSE(Td()->ArticleExiste(LPurge));
}

// --- Objects.

TEST_F(Dossiers, UnObjetQuiExigeUnDossierEnOuvreUnParPunitionSansDossier) {
  IPtr<IServiceObjetDossier> so = E.Service<IServiceObjetDossier>();
  const uint32_t o = E.Objet(u"Harcèlement");
  // All three punishments precede the change; only p2 is put in a dossier beforehand, so the call
  // has to open one for p1 and one for p3.
  const uint32_t p1 = E.Punition(o), p2 = E.Punition(o), p3 = E.Punition(o);
  const uint32_t LDeja = E.Dossier(o);
  E.Element(LDeja, GE_Punition, p2);
  so->ModifierDossierObligatoire(o, true);
  EXPECT_TRUE(E.B()->XiObjetDossier()->EstDossierObligatoire(o));
  for (uint32_t p : {p1, p2, p3}) {
    SCOPED_TRACE(p);
    const std::vector<uint32_t> LDossiers = Te()->DossiersDElement(p, GE_Punition);
    ASSERT_EQ(LDossiers.size(), 1u);
    // One element per dossier shows that punishments of the same object are not gathered into a
    // common dossier.
    EXPECT_EQ(Te()->ListerParDossier(LDossiers[0]).size(), 1u);
    if (p == p2) {
      EXPECT_EQ(LDossiers[0], LDeja);
    }
  }
  // The dossier that held p2 plus the two just opened.
  EXPECT_EQ(Td()->NbArticles(), 3);
  // False opens nothing more.
  E.Punition(o);
  so->ModifierDossierObligatoire(o, false);
  // Still 3, although the punishment added just above has no dossier.
  EXPECT_EQ(Td()->NbArticles(), 3);
}

TEST_F(Dossiers, LesObjetsFixesRestentEnSilence) {
  IPtr<IServiceObjetDossier> so = E.Service<IServiceObjetDossier>();
  TypeObjetDossier r;
  E.B()->XiObjetDossier()->ValeursParDefaut(r);
  // The origin is what makes this object a fixed one; the objects made by the kit keep the default
  // origin and can be changed, as the end of the test shows.
  r.OrigineCreation = OCOD_Pre_Stage_EnvoieCourrier;
  r.GenreCategorieDossier = CD_Stage;
  r.Libelle = u"Envoi courrier";
  const uint32_t f = E.Refs.Creer(E.B()->XiObjetDossier(), r);
  // Gives the refused operations something to act on: a requirement taken into account would open
  // a dossier for it, and a deletion would take it away.
  const uint32_t p = E.Punition(f);
  // A copy and not a reference, so that it still holds the old values when they are compared after
  // the calls.
  const TypeObjetDossier LAvant = E.B()->XiObjetDossier()->Article(f);
  TypeObjetDossier LNouveau = LAvant;
  LNouveau.Libelle = u"Autre";
  // None of these calls may throw: each returns normally and leaves the object as it was, which is
  // why they stand without an expectation around them.
  so->Modifier(f, LNouveau);
  so->ModifierLibelle(f, u"Autre");
  so->ModifierCouleur(f, 0x123456);
  so->ModifierPublicationWeb(f, true);
  so->ModifierDossierObligatoire(f, true);
  so->Supprimer(f);
  so->SupprimerTableau(std::vector<uint32_t>{f}, OOT_AnnulerSiErreur);
  const TypeObjetDossier& LApres = E.B()->XiObjetDossier()->Article(f);
  EXPECT_EQ(LApres.Libelle, LAvant.Libelle);
  EXPECT_EQ(LApres.Couleur, LAvant.Couleur);
  EXPECT_FALSE(LApres.PublicationWeb);
  EXPECT_FALSE(LApres.DossierObligatoire);
  EXPECT_TRUE(E.B()->XiPunition()->ArticleExiste(p));
  // The required dossier was ignored as well: none was opened for the punishment p.
  EXPECT_EQ(Td()->NbArticles(), 0);
  // An example object is an ordinary one.
  const uint32_t x = E.Objet(u"Insulte");
  so->ModifierLibelle(x, u"Insultes");
  EXPECT_EQ(E.B()->XiObjetDossier()->Article(x).Libelle, u"Insultes");
}

TEST_F(Dossiers, SupprimerUnObjetSupprimeToutCeQuiEnEst) {
  IPtr<IServiceObjetDossier> so = E.Service<IServiceObjetDossier>();
  const uint32_t o = E.Objet(u"Tricherie");
  // A second object with its own dossier and punishment, to show that the deletion keeps to the
  // rows of the first.
  const uint32_t LGarde = E.Objet(u"Oubli");
  const uint32_t d = E.Dossier(o);
  const uint32_t LDossierGarde = E.Dossier(LGarde);
  const uint32_t p = E.Punition(o);
  const uint32_t s = E.Sanction(o);
  E.Punition(LGarde);
  TypeConvocationVieScolaire c;
  c.NumeroObjetDossier = o;
  const uint32_t LConvocation = E.Refs.Creer(E.B()->XiConvocationVieScolaire(), c);
  so->Supprimer(o);
  EXPECT_FALSE(E.B()->XiObjetDossier()->ArticleExiste(o));
  EXPECT_FALSE(Td()->ArticleExiste(d));
  EXPECT_TRUE(Td()->ArticleExiste(LDossierGarde));
  EXPECT_FALSE(E.B()->XiConvocationVieScolaire()->ArticleExiste(LConvocation));
  // The list is compared whole: one call, naming p only, so the punishment of the other object was
  // not touched. The kit writes its rows on the tables and leaves no entry, so nothing from the
  // set-up appears here.
  EXPECT_EQ(E.Journal.De("Punition"),
            std::vector<std::string>{"Punition.SupprimerTableau " + std::to_string(p)});
  EXPECT_EQ(E.Journal.De("Sanction"),
            std::vector<std::string>{"Sanction.SupprimerTableau " + std::to_string(s)});
}

// --- Places and actors.

TEST_F(Dossiers, SupprimerUnLieuLeRetireDePartoutSansRienSupprimer) {
  IPtr<IServiceLieuDossier> sl = E.Service<IServiceLieuDossier>();
  uint32_t l = 0, LAutre = 0;
  sl->Creer(LD_VieScolaire, u"Cour", l);
  sl->Creer(LD_VieScolaire, u"Cantine", LAutre);
  // The caller gives only a kind and a name; the service itself marks the place as a user's.
  EXPECT_EQ(E.B()->XiLieuDossier()->Article(l).OrigineCreation, OCLD_Utilisateur);
  const uint32_t d = E.Dossier(E.Objet(u"Jet"));
  S->ModifierLieu(d, l);
  const uint32_t LGarde = E.Dossier(E.Objet(u"Cri"));
  S->ModifierLieu(LGarde, LAutre);
  TypeProgrammationPunition pp;
  // The place is written straight into the row here, as for the postponement and the follow-up
  // below, whereas the dossiers receive theirs from their service.
  pp.NumeroLieuDossier = l;
  const uint32_t LProgrammation = E.Refs.Creer(E.B()->XiProgrammationPunition(), pp);
  TypeReportPunition rp;
  rp.NumeroLieuDossier = l;
  const uint32_t LReport = E.Refs.Creer(E.B()->XiReportPunition(), rp);
  TypeSuiviStage ss;
  ss.NumeroLieuDossier = l;
  const uint32_t LSuivi = E.Refs.Creer(E.B()->XiSuiviStage(), ss);
  // This one call has to reach four tables: dossiers, schedulings, postponements and follow-ups.
  // In each, the row stays and its place falls to 0.
  sl->Supprimer(l);
  EXPECT_FALSE(E.B()->XiLieuDossier()->ArticleExiste(l));
  EXPECT_EQ(D(d).NumeroLieuDossier, 0u);
  // A dossier set in another place keeps it.
  EXPECT_EQ(D(LGarde).NumeroLieuDossier, LAutre);
  EXPECT_EQ(E.B()->XiProgrammationPunition()->Article(LProgrammation).NumeroLieuDossier, 0u);
  EXPECT_EQ(E.B()->XiReportPunition()->Article(LReport).NumeroLieuDossier, 0u);
  EXPECT_EQ(E.B()->XiSuiviStage()->Article(LSuivi).NumeroLieuDossier, 0u);
  // Two places of one kind may not share a name.
  uint32_t n = 0;
  EXPECT_ANY_THROW(sl->Creer(LD_VieScolaire, u"Cantine", n));
  sl->Creer(LD_Stage, u"Cantine", n);
  // The name is already used under LD_VieScolaire, yet the creation under LD_Stage succeeds and
  // gives a number.
  EXPECT_NE(n, 0u);
}

TEST_F(Dossiers, SupprimerUnActeurLeRetireDesDossiers) {
  IPtr<IServiceActeurDossier> sa = E.Service<IServiceActeurDossier>();
  TypeActeurDossier a;
  a.Nom = u"Un surveillant";
  uint32_t LActeur = 0;
  sa->Creer(a, LActeur);
  a.Nom = u"Un voisin";
  uint32_t LAutre = 0;
  sa->Creer(a, LAutre);
  const uint32_t o = E.Objet(u"Menace");
  const uint32_t d1 = E.Dossier(o), d2 = E.Dossier(o);
  // The same actor is the victim in one dossier and the witness in another, so the deletion has to
  // clear both roles; the other actor, witness in d1, shows that only matching references are
  // cleared.
  S->ModifierVictime(d1, LActeur);
  S->ModifierTemoin(d1, LAutre);
  S->ModifierTemoin(d2, LActeur);
  sa->Supprimer(LActeur);
  EXPECT_EQ(D(d1).NumeroVictime, 0u);
  EXPECT_EQ(D(d1).NumeroTemoin, LAutre);
  EXPECT_EQ(D(d2).NumeroTemoin, 0u);
  // Once deleted, the actor's number is refused like that of a record that never existed.
  EXPECT_THROW(S->ModifierVictime(d1, LActeur), EExceptionArticleInexistant);
}

// --- Rights.

// The object's deletion takes dossiers and events wholesale: an
// administrator's.
TEST_F(Dossiers, SupprimerUnObjetEstDUnAdministrateur) {
  using essai_structure::TAppelantDistant;
  using essai_structure::TConnexion;
  const uint32_t o = E.Objet(u"Impolitesse");
  // Taken while the object exists and used by both callers, since a remote call names it by its
  // Ident and not by o.
  const uint32_t LIdent = E.B()->XiObjetDossier()->GetIdent(o);
  {
    TAppelantDistant<IServiceObjetDossier> c(E, DeclarationServiceObjetDossier(),
                                             TConnexion::Modification);
    // Only a part of the message is looked for, so the test does not depend on its full wording.
    EXPECT_NE(Refus([&] { c->Supprimer(LIdent); }).find("refusé"), std::string::npos);
    // The refused deletion left the object in place and the connection usable: the same caller can
    // still change the label, for which the modification right is enough.
    c->ModifierLibelle(LIdent, u"Impolitesses");
  }
  EXPECT_EQ(E.B()->XiObjetDossier()->Article(o).Libelle, u"Impolitesses");
  TAppelantDistant<IServiceObjetDossier> c(E, DeclarationServiceObjetDossier(),
                                           TConnexion::Administrateur);
  c->Supprimer(LIdent);
  EXPECT_FALSE(E.B()->XiObjetDossier()->ArticleExiste(o));
}

}  // namespace essai_dossiers
}  // namespace tessaron
