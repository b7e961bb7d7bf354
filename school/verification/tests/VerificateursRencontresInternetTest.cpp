// The verifiers of the parent-teacher meetings, the web publication's
// ghost audiences, attached documents and travel times, over a small
// school.
#include <gtest/gtest.h>

#include "school/interfaces/grading/ServiceSco_DocumentJoint.h"
#include "school/model/grading/TablesScoCahierDeTexte.h"
#include "school/model/life/TableSco_DisponibiliteRencontre.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/model/structure/TableSco_Site.h"
#include "school/model/structure/TableSco_TrajetSite.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {
namespace {

using essai_structure::TEcoleEssai;

// Runs declared verifiers over a small in-memory school and checks what they repair. The tests
// write records straight into the tables, some of them broken, then call Corriger with a
// verifier's name and compare both the returned text and the rows left behind. The ghost audiences
// take another path: one named rule of each of two verifiers is run, with the errors of both
// gathered together. Where a repair goes through a service, a double must replace that service
// before the pass; it notes the call in the journal and then writes the table.
class VerificateursVieScolaire : public ::testing::Test {
 protected:
  TBaseXiSco* B() { return &*E.Base; }
  // Looks the declaration up by name, builds the generic verifier on the table it names and
  // returns the texts of both passes joined. An empty result therefore means that neither pass
  // reported anything. An unknown name fails the test and returns early, since the declaration is
  // dereferenced just below.
  UString Corriger(const char16_t* AVerificateur) {
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    EXPECT_NE(d, nullptr);
    if (!d) return u"";
    auto v = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
    auto o = CreerOptionsVerification(COptVerifCorriger | COptVerifExplicite | COptVerifManuelle);
    // The reference rules run before the specific ones, in a statement of their own: joining the
    // two calls in one expression would leave their order to the compiler. Both get the same
    // options, so both correct.
    const UString r = TexteCompletErreur(v->VerifierReferencements(o, nullptr));
    return r + TexteCompletErreur(v->VerifierSpecifiques(o, nullptr));
  }
  // GoogleTest builds a new fixture for each test, so rows never pass from one test to another,
  // but they do stay between two calls of Corriger within a test.
  TEcoleEssai E;
};

// --- Meetings.

TEST_F(VerificateursVieScolaire, PlacesDesRencontres) {
  TypeSessionRencontre s;
  B()->XiSessionRencontre()->InitialiserArticle(&s);
  s.Libelle = u"Réunion";
  // One session serves all the cases; apart from its label it keeps the values set by
  // InitialiserArticle.
  const uint32_t LSession = E.Refs.Creer(B()->XiSessionRencontre(), s);
  using E_ = TypeEtatCours;
  // Places and durations are in minutes from midnight, and 1440 (24 x 60) stands for no place. A
  // meeting may end exactly on the limit: 520 + 20 = 540, which is 09:00, is kept, while 520 + 25
  // = 545 is not. A placed or imposed meeting that breaks the rule loses its place and goes back
  // to APoser; one that is already EnEchec or APoser keeps its state and loses just the place.
  const struct {
    const char* Nom;
    TypeEtatCours Etat;
    uint32_t Place, Duree;
    // What the correction leaves; a fault when it differs.
    TypeEtatCours EtatFinal;
    uint32_t PlaceFinale;
  } KCas[] = {
      {"08:40 pendant 20 minutes: finit à 09:00", E_::Pose, 520, 20, E_::Pose, 520},
      {"08:40 pendant 25 minutes: passe 09:00", E_::Pose, 520, 25, E_::APoser, 1440},
      {"imposée passant 09:00", E_::Impose, 530, 40, E_::APoser, 1440},
      {"23:50 pendant 15 minutes: passe minuit", E_::Pose, 1430, 15, E_::APoser, 1440},
      {"placée hors du jour", E_::Pose, 1440, 10, E_::APoser, 1440},
      {"en échec avec une place", E_::EnEchec, 600, 20, E_::EnEchec, 1440},
      {"à poser avec une place", E_::APoser, 600, 20, E_::APoser, 1440},
      {"à poser sans place", E_::APoser, 1440, 20, E_::APoser, 1440},
  };
  for (const auto& c : KCas) {
    SCOPED_TRACE(c.Nom);
    TypeRencontre r;
    B()->XiRencontre()->InitialiserArticle(&r);
    r.NumeroSessionRencontre = LSession;
    r.Etat = c.Etat;
    r.Place = c.Place;
    r.Duree = c.Duree;
    const uint32_t n = E.Refs.Creer(B()->XiRencontre(), r);
    const UString t = Corriger(u"TVerificateurRencontre");
    // A text is due exactly when the case expects a change of state or place. The failed meeting
    // at 600 keeps its state but moves to 1440, so it must be reported; the meeting to be placed
    // that is already at 1440 must not.
    EXPECT_EQ(t.empty(), c.EtatFinal == c.Etat && c.PlaceFinale == c.Place) << VersUtf8(t);
    // The repair changes the meeting and must not delete it; the assertion stops here because the
    // next lines read the row.
    ASSERT_TRUE(B()->XiRencontre()->ArticleExiste(n));
    EXPECT_EQ(B()->XiRencontre()->Article(n).Etat, c.EtatFinal);
    EXPECT_EQ(B()->XiRencontre()->Article(n).Place, c.PlaceFinale);
    // The meeting goes before the next case, so that the text of the next pass speaks of one
    // meeting alone.
    B()->XiRencontre()->DoSupprimer(n);
  }
}

// An availability whose kind is outside the enumeration cannot be repaired to a likely value, so
// the row itself is deleted.
TEST_F(VerificateursVieScolaire, DisponibiliteDeGenreInconnuSupprimee) {
  TypeDisponibiliteRencontre d;
  B()->XiDisponibiliteRencontre()->InitialiserArticle(&d);
  // GR_Rencontre is the last value accepted here and the next integer is the first one refused, so
  // the pair of records tests both sides of the bound.
  d.GenreElement = GR_Rencontre;
  const uint32_t LJuste = E.Refs.Creer(B()->XiDisponibiliteRencontre(), d);
  // The same structure serves for a second record, so its number is put back to zero first.
  d.Ident = 0;
  d.GenreElement = static_cast<TypeGenreRencontre>(GR_Rencontre + 1);
  const uint32_t LFausse = E.Refs.Creer(B()->XiDisponibiliteRencontre(), d);
  const UString t = Corriger(u"TVerificateurDisponibiliteRencontre");
  // The number of the faulty row is part of the text searched for, so a report about the valid row
  // would not satisfy the test.
  EXPECT_NE(t.find(u"GenreElement incorrect pour la DisponibilitéRencontre numéro " +
                   U(std::to_string(LFausse))),
            UString::npos)
      << VersUtf8(t);
  EXPECT_FALSE(B()->XiDisponibiliteRencontre()->ArticleExiste(LFausse));
  EXPECT_TRUE(B()->XiDisponibiliteRencontre()->ArticleExiste(LJuste));
}

// --- Ghost audiences of the web publication.

TEST_F(VerificateursVieScolaire, AudiencesFantomesSupprimees) {
  TypeResponsable p;
  B()->XiResponsable()->InitialiserArticle(&p);
  p.Nom = u"PARENT";
  const uint32_t LParent = E.Refs.Creer(B()->XiResponsable(), p);
  TypeInternetInfosDiverses i;
  B()->XiInternetInfosDiverses()->InitialiserArticle(&i);
  i.Titre = u"Nouvelle";
  const uint32_t LActualitePerdue = E.Refs.Creer(B()->XiInternetInfosDiverses(), i);
  i.Ident = 0;
  i.Titre = u"Gardée";
  const uint32_t LActualite = E.Refs.Creer(B()->XiInternetInfosDiverses(), i);
  TypeInternetEvenement v;
  B()->XiInternetEvenement()->InitialiserArticle(&v);
  v.Titre = u"Événement";
  const uint32_t LEvenement = E.Refs.Creer(B()->XiInternetEvenement(), v);

  // Links a news item to the one parent. The parent and the news must still exist at this point;
  // they are deleted further down to turn the links into ghosts.
  auto Actualite = [&](uint32_t AActualite) {
    TypeInternetRelationActualitePublic r;
    r.NumeroInternetActualite = AActualite;
    r.GenrePublic = InternetPublic_Parent;
    r.NumeroPublic = LParent;
    return E.Refs.Creer(B()->XiInternetRelationActualitePublic(), r);
  };
  // This link will lose both its news and its parent, the next one its parent alone, which
  // separates the two reasons for deletion.
  const uint32_t LSansActualite = Actualite(LActualitePerdue);
  const uint32_t LParentPerduActualite = Actualite(LActualite);
  TypeInternetRelationEvenementPublic r;
  r.NumeroInternetEvenement = LEvenement;
  r.GenrePublic = InternetPublic_Parent;
  r.NumeroPublic = LParent;
  const uint32_t LParentPerduEvenement = E.Refs.Creer(B()->XiInternetRelationEvenementPublic(), r);
  // Deleting directly in the tables leaves the audience rows in place with numbers that no longer
  // lead anywhere.
  B()->XiInternetInfosDiverses()->DoSupprimer(LActualitePerdue);
  B()->XiResponsable()->DoSupprimer(LParent);

  // Both rules receive the same error object, and the text is read once after the second call, so
  // it covers the two tables.
  IPtr<IErreur> e;
  ExecuterRegleVerification(B(), u"TVerificateurInternetRelationActualitePublic",
                            u"SupprimerArticlesFantomes", e);
  ExecuterRegleVerification(B(), u"TVerificateurInternetRelationEvenementPublic",
                            u"SupprimerArticlesFantomes", e);
  const UString t = TexteCompletErreur(e);
  EXPECT_EQ(t.find(u"non disponible"), UString::npos) << VersUtf8(t);
  EXPECT_NE(t.find(u"NumeroInternetActualite incorrect"), UString::npos) << VersUtf8(t);
  EXPECT_FALSE(B()->XiInternetRelationActualitePublic()->ArticleExiste(LSansActualite));
  // The news of this link still exists, so the missing parent is enough to have it deleted.
  EXPECT_FALSE(B()->XiInternetRelationActualitePublic()->ArticleExiste(LParentPerduActualite));
  // The events' method does not test a parent audience.
  EXPECT_TRUE(B()->XiInternetRelationEvenementPublic()->ArticleExiste(LParentPerduEvenement));
}

// --- Attached documents and travel times.

class TDocumentsJointsEssai : public essai_structure::TDouble,
                              public TNonApplicable_IServiceDocumentJoint {
 public:
  TS_CLASSE(TDocumentsJointsEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceDocumentJoint)
  using TDouble::TDouble;
  // Notes the call with its two flags, which to_string writes as 0 or 1, then deletes the
  // document's row. The flags have no other effect here: the external file's row is left alone.
  void Supprimer(uint32_t n, bool AFichier, bool AElementCDT) override {
    J->Noter("DocumentJoint.Supprimer " + N(n) + " " + std::to_string(AFichier) + " " +
             std::to_string(AElementCDT));
    B->XiDocumentJoint()->Supprimer(n);
  }
};

TEST_F(VerificateursVieScolaire, DocumentLieAUnFichierDAutreGenreSupprime) {
  // The double has to be in place before Corriger runs, because the verifier deletes the document
  // through this service and the journal is checked afterwards.
  essai_structure::SubstituerDouble<IServiceDocumentJoint, TDocumentsJointsEssai>(&E.Proxies, B(),
                                                                                  &E.Journal);
  auto Fichier = [&](uint32_t AGenre, const char16_t* AChemin) {
    TypeFichierExterne f;
    f.Genre = AGenre;
    f.CheminRelatif = AChemin;
    return B()->XiFichierExterne()->CreerArticle(f);
  };
  // The two files differ in kind: a document linked to kind 10 is refused, one linked to kind 1 is
  // accepted.
  const uint32_t LPhoto = Fichier(10, u"ELEVES\\1.jpg");
  const uint32_t LPiece = Fichier(1, u"DOCS\\a.pdf");
  auto Document = [&](uint32_t AFichier, TypeNatureLienExterne ANature) {
    TypeDocumentJoint d;
    B()->XiDocumentJoint()->InitialiserArticle(&d);
    d.LienExterne.NatureDocument = ANature;
    d.LienExterne.NumeroFichierExterne = AFichier;
    // The row count grows with each creation, which gives the three documents different labels.
    d.LienExterne.LibellePublie = U(std::to_string(B()->XiDocumentJoint()->NbArticles()));
    return E.Refs.Creer(B()->XiDocumentJoint(), d);
  };
  const uint32_t LMauvais = Document(LPhoto, DJ_Fichier);
  const uint32_t LBon = Document(LPiece, DJ_Fichier);
  // A link of nature DJ_URL has no external file, so file number 0 must not count as a broken
  // reference.
  const uint32_t LLien = Document(0, DJ_URL);
  const UString t = Corriger(u"TVerificateurDocumentJoint");
  EXPECT_NE(t.find(u"DocumentJoint lié à un fichier externe dont le genre <> FEX_DocumentJoint > " +
                   U(std::to_string(LMauvais))),
            UString::npos)
      << VersUtf8(t);
  EXPECT_NE(t.find(u"Suppression du DocumentJoint de numéro " + U(std::to_string(LMauvais))),
            UString::npos);
  // Comparing the whole list proves that the service was called once, for the bad document, with
  // the file flag off and the second flag on. The photo's row, checked below, must survive its
  // document.
  EXPECT_EQ(
      E.Journal.De("DocumentJoint."),
      std::vector<std::string>{"DocumentJoint.Supprimer " + std::to_string(LMauvais) + " 0 1"});
  EXPECT_FALSE(B()->XiDocumentJoint()->ArticleExiste(LMauvais));
  EXPECT_TRUE(B()->XiFichierExterne()->ArticleExiste(LPhoto));
  EXPECT_TRUE(B()->XiDocumentJoint()->ArticleExiste(LBon));
  EXPECT_TRUE(B()->XiDocumentJoint()->ArticleExiste(LLien));
}

TEST_F(VerificateursVieScolaire, TrajetDUnSiteVersLuiMemeSupprime) {
  TypeSite s;
  B()->XiSite()->InitialiserArticle(&s);
  s.Nom = u"A";
  const uint32_t a = E.Refs.Creer(B()->XiSite(), s);
  s.Ident = 0;
  s.Nom = u"B";
  const uint32_t b = E.Refs.Creer(B()->XiSite(), s);
  TypeTrajetSite t;
  // Both ends are the same site, which makes the route a loop.
  t.NumeroSiteA = t.NumeroSiteB = a;
  const uint32_t LBoucle = B()->XiTrajetSite()->CreerArticle(t);
  t.Ident = 0;
  // Changing one end is enough to turn the same structure into a valid route from A to B, the
  // control that must survive the pass.
  t.NumeroSiteB = b;
  const uint32_t LTrajet = B()->XiTrajetSite()->CreerArticle(t);
  const UString r = Corriger(u"TVerificateurTrajetSite");
  EXPECT_NE(r.find(u"NumeroSiteA et NumeroSiteB identiques"), UString::npos) << VersUtf8(r);
  EXPECT_FALSE(B()->XiTrajetSite()->ArticleExiste(LBoucle));
  EXPECT_TRUE(B()->XiTrajetSite()->ArticleExiste(LTrajet));
}

}  // namespace
}  // namespace tessaron
