// The verifiers of the parent-teacher meetings and the web publication's
// ghost audiences, over a small school.
#include <gtest/gtest.h>

#include "school/model/life/TableSco_DisponibiliteRencontre.h"
#include "school/model/life/TableSco_Rencontre.h"
#include "school/model/life/TableSco_SessionRencontre.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/patchers/ListePatcheursNetBaseNebrixRegles.h"
#include "school/structure/tests/EcoleEssai.h"
#include "school/verification/DeclarationVerificateur.h"

namespace tessaron {
namespace {

using essai_structure::TEcoleEssai;

class VerificateursVieScolaire : public ::testing::Test {
 protected:
  TBaseXiSco* B() { return &*E.Base; }
  UString Corriger(const char16_t* AVerificateur) {
    const TDeclarationVerificateur* d = VerificateurDeclare(AVerificateur);
    EXPECT_NE(d, nullptr);
    if (!d) return u"";
    auto v = Nouveau<TVerificateurTableSco>(B(), TableDeclaree(B(), d->Table), *d);
    auto o = CreerOptionsVerification(COptVerifCorriger | COptVerifExplicite | COptVerifManuelle);
    const UString r = TexteCompletErreur(v->VerifierReferencements(o, nullptr));
    return r + TexteCompletErreur(v->VerifierSpecifiques(o, nullptr));
  }
  TEcoleEssai E;
};

// --- Meetings.

TEST_F(VerificateursVieScolaire, PlacesDesRencontres) {
  TypeSessionRencontre s;
  B()->XiSessionRencontre()->InitialiserArticle(&s);
  s.Libelle = u"Réunion";
  const uint32_t LSession = E.Refs.Creer(B()->XiSessionRencontre(), s);
  using E_ = TypeEtatCours;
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
    EXPECT_EQ(t.empty(), c.EtatFinal == c.Etat && c.PlaceFinale == c.Place) << VersUtf8(t);
    ASSERT_TRUE(B()->XiRencontre()->ArticleExiste(n));
    EXPECT_EQ(B()->XiRencontre()->Article(n).Etat, c.EtatFinal);
    EXPECT_EQ(B()->XiRencontre()->Article(n).Place, c.PlaceFinale);
    B()->XiRencontre()->DoSupprimer(n);
  }
}

TEST_F(VerificateursVieScolaire, DisponibiliteDeGenreInconnuSupprimee) {
  TypeDisponibiliteRencontre d;
  B()->XiDisponibiliteRencontre()->InitialiserArticle(&d);
  d.GenreElement = GR_Rencontre;
  const uint32_t LJuste = E.Refs.Creer(B()->XiDisponibiliteRencontre(), d);
  d.Ident = 0;
  d.GenreElement = static_cast<TypeGenreRencontre>(GR_Rencontre + 1);
  const uint32_t LFausse = E.Refs.Creer(B()->XiDisponibiliteRencontre(), d);
  const UString t = Corriger(u"TVerificateurDisponibiliteRencontre");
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

  auto Actualite = [&](uint32_t AActualite) {
    TypeInternetRelationActualitePublic r;
    r.NumeroInternetActualite = AActualite;
    r.GenrePublic = InternetPublic_Parent;
    r.NumeroPublic = LParent;
    return E.Refs.Creer(B()->XiInternetRelationActualitePublic(), r);
  };
  const uint32_t LSansActualite = Actualite(LActualitePerdue);
  const uint32_t LParentPerduActualite = Actualite(LActualite);
  TypeInternetRelationEvenementPublic r;
  r.NumeroInternetEvenement = LEvenement;
  r.GenrePublic = InternetPublic_Parent;
  r.NumeroPublic = LParent;
  const uint32_t LParentPerduEvenement = E.Refs.Creer(B()->XiInternetRelationEvenementPublic(), r);
  B()->XiInternetInfosDiverses()->DoSupprimer(LActualitePerdue);
  B()->XiResponsable()->DoSupprimer(LParent);

  IPtr<IErreur> e;
  ExecuterRegleVerification(B(), u"TVerificateurInternetRelationActualitePublic",
                            u"SupprimerArticlesFantomes", e);
  ExecuterRegleVerification(B(), u"TVerificateurInternetRelationEvenementPublic",
                            u"SupprimerArticlesFantomes", e);
  const UString t = TexteCompletErreur(e);
  EXPECT_EQ(t.find(u"non disponible"), UString::npos) << VersUtf8(t);
  EXPECT_NE(t.find(u"NumeroInternetActualite incorrect"), UString::npos) << VersUtf8(t);
  EXPECT_FALSE(B()->XiInternetRelationActualitePublic()->ArticleExiste(LSansActualite));
  EXPECT_FALSE(B()->XiInternetRelationActualitePublic()->ArticleExiste(LParentPerduActualite));
  // The events' method does not test a parent audience.
  EXPECT_TRUE(B()->XiInternetRelationEvenementPublic()->ArticleExiste(LParentPerduEvenement));
}

}  // namespace
}  // namespace tessaron
