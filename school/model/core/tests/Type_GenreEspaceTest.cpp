// The operations over the kinds of web space: the lists of spaces, their
// audiences, the mobile spaces and the users' spaces.
#include <gtest/gtest.h>

#include "school/model/core/Type_GenreEspace.h"

namespace tessaron {

namespace {

using T = TTypeGenreEspace;

// Checks static operations on the kinds of space, with no state shared between the tests. The
// first rebuilds each list by walking the enumerators; the second runs one table of expected
// answers through the audience and both conversions; the last maps kinds of user to spaces.
TEST(TypeGenreEspaceTest, ListesDEspaces) {
  for (const bool LMobile : {false, true})
    for (const bool LCommun : {false, true}) {
      SCOPED_TRACE(testing::Message() << LMobile << LCommun);
      const TypeEnsembleGenreEspace e = T::GetListeEspaces(LMobile, LCommun);
      int n = 0;
      // The walk relies on Espace_Commun and Espace_Etablissement being the lowest and highest
      // kinds that a list can hold: a kind outside these bounds would not be counted.
      for (int v = Espace_Commun; v <= Espace_Etablissement; ++v) {
        const auto g = static_cast<TypeGenreEspace>(v);
        if (!e.Contient(g)) continue;
        ++n;
        // Mobile_Commun stays out even when both flags are set, which is why LMobile adds three
        // kinds below and not four.
        EXPECT_NE(g, Mobile_Commun);
        EXPECT_TRUE(g < Administration_Inutilise || g > Administration_ServeurHttp_Inutilise) << v;
      }
      // With both flags the list holds 6 + 3 + 1 = 10 kinds, with neither it holds 6.
      EXPECT_EQ(n, 6 + (LMobile ? 3 : 0) + (LCommun ? 1 : 0));
      EXPECT_EQ(e.Contient(Espace_Commun), LCommun);
      EXPECT_EQ(e.Contient(Mobile_Parent), LMobile);
      EXPECT_TRUE(e.Contient(Espace_Etablissement));
    }
}

TEST(TypeGenreEspaceTest, PublicsEtEspacesMobiles) {
  struct TCas {
    TypeGenreEspace Espace;
    // The mobile kinds expect InternetPublic_Parent whatever their fixed space: Mobile_Eleve gives
    // it, although Espace_Eleve gives InternetPublic_Eleve.
    TypeGenreInternetPublic Public;
    // A kind without a counterpart is expected back unchanged, as Espace_Academie is in both
    // directions.
    TypeGenreEspace Mobile;  // EspaceToEspaceMobile
    TypeGenreEspace Fixe;    // EspaceMobileToEspace
  } LCas[] = {
      {Espace_Commun, InternetPublic_Parent, Espace_Commun, Espace_Commun},
      {Espace_Professeur, InternetPublic_Professeur, Mobile_Professeur, Espace_Professeur},
      {Espace_Parent, InternetPublic_Parent, Mobile_Parent, Espace_Parent},
      {Espace_Eleve, InternetPublic_Eleve, Mobile_Eleve, Espace_Eleve},
      {Espace_Entreprise, InternetPublic_MaitreDeStage, Espace_Entreprise, Espace_Entreprise},
      {Espace_Academie, InternetPublic_Inspecteur, Espace_Academie, Espace_Academie},
      {Mobile_Eleve, InternetPublic_Parent, Mobile_Eleve, Espace_Eleve},
      {Mobile_Parent, InternetPublic_Parent, Mobile_Parent, Espace_Parent},
      {Mobile_Professeur, InternetPublic_Parent, Mobile_Professeur, Espace_Professeur},
      {Mobile_Commun, InternetPublic_Parent, Mobile_Commun, Mobile_Commun},
      {Administration_Serveur_Inutilise, InternetPublic_Parent, Administration_Serveur_Inutilise,
       Administration_Serveur_Inutilise},
      {Espace_Etablissement, InternetPublic_Personnel, Espace_Etablissement, Espace_Etablissement},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(int(c.Espace));
    EXPECT_EQ(T::GetPublicDEspace(c.Espace), c.Public);
    EXPECT_EQ(T::EspaceToEspaceMobile(c.Espace), c.Mobile);
    EXPECT_EQ(T::EspaceMobileToEspace(c.Espace), c.Fixe);
    // A kind counts as mobile exactly when its fixed space differs from it, so Mobile_Commun,
    // which converts to itself, is expected to answer false.
    EXPECT_EQ(T::EstUnEspaceMobile(c.Espace), c.Espace != c.Fixe);
    EXPECT_EQ(T::EstUnEspaceVS(c.Espace), c.Espace == Espace_Academie);
  }
}

TEST(TypeGenreEspaceTest, EspaceDeLUtilisateur) {
  // Indexed by the value of the user kind, so the entries follow the enum's order, and a kind
  // inserted in the enum needs its entry at the same place.
  const TypeGenreEspace LAttendus[] = {Espace_Commun,       Espace_Professeur, Espace_Parent,
                                       Espace_Eleve,        Espace_Entreprise, Espace_Academie,
                                       Espace_Etablissement};
  for (int u = UtilisateurInternet_Aucun; u <= UtilisateurInternet_Personnel; ++u)
    EXPECT_EQ(T::UtilisateurInternetToEspace(static_cast<TypeUtilisateurInternet>(u)), LAttendus[u])
        << u;
}

}  // namespace

}  // namespace tessaron
