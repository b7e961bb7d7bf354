// The logins' queries of the six kinds of person in a whole school base: for
// each kind and each kind of login, the person's login, the person of a
// login (none for a kind of login the people cannot own, none when two
// people share the record) and the person found by his login.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "school/base/tests/BaseScoEssai.h"
#include "school/queries/people/RequetesAuthentifiant.h"

namespace tessaron {

namespace requetes_authentifiant_genres_test {

// One row per kind of person, all checked by the same loop. The accessors take the base as an
// argument, so the rows can be built before any base exists. Genres holds the kinds of login that
// PossedeGenre must accept; the others in the loop's range must be refused.
struct TGenreAttendu {
  const char* Nom;
  TRequetesAuthentifiant* (*Requetes)(TBaseXiSco&);
  TXiClientServeur_* (*Table)(TBaseXiSco&);
  TypeGenreConnexion Connexion;
  std::set<TypeGenreAuthentifiant> Genres;
};

// Indexed by the numeric value of TypeGenreAuthentifiant, as the test reads KChamps[g] for g from
// GAut_Nebrix to GAut_ImportENT. The entries must stay in the enumerators' order, and an
// enumerator added inside that range needs its field name here.
const char16_t* const KChamps[] = {u"NumeroAuthentifiant",        u"NumeroAuthentifiantENT",
                                   u"NumeroAuthentifiantCAS",     u"NumeroAuthentifiantTulvanex",
                                   u"NumeroAuthentifiantIManuel", u"NumeroAuthentifiantImportENT"};

// Copies the four bytes of the value to the field's place in the record, without conversion, so
// the field must be 32 bits wide. A field the table does not have is skipped without an error,
// which lets the test try each entry of KChamps on each table.
void Ecrire(TXiClientServeur_* t, void* r, const char16_t* AChamp, uint32_t AValeur) {
  if (const TInfoChamp* c = t->GetInfosChamps().GetInfoChamp(AChamp))
    std::memcpy(c->Adresse(r), &AValeur, sizeof AValeur);
}

TEST(RequetesAuthentifiantGenres, LesSixGenresDePersonnes) {
  // The lambdas capture nothing, so they convert to the row's function pointers. Their return
  // types are written out because a function pointer's return type must match exactly, even where
  // an accessor gives a derived class.
  const TGenreAttendu LGenres[] = {
      {"eleve",
       [](TBaseXiSco& b) -> TRequetesAuthentifiant* { return b.RequetesAuthentifiantEleve(); },
       [](TBaseXiSco& b) -> TXiClientServeur_* { return b.XiEleve(); },
       GConnex_Eleves,
       {GAut_Nebrix, GAut_ENT, GAut_CAS, GAut_IManuel}},
      {"inspecteur",
       [](TBaseXiSco& b) -> TRequetesAuthentifiant* { return b.RequetesAuthentifiantInspecteur(); },
       [](TBaseXiSco& b) -> TXiClientServeur_* { return b.XiInspecteurPedagogique(); },
       GConnex_Academie,
       {GAut_Nebrix, GAut_ENT, GAut_CAS}},
      {"maitre",
       [](TBaseXiSco& b) -> TRequetesAuthentifiant* {
         return b.RequetesAuthentifiantMaitreDeStage();
       },
       [](TBaseXiSco& b) -> TXiClientServeur_* { return b.XiMaitreDeStage(); },
       GConnex_MaitresStages,
       {GAut_Nebrix, GAut_ENT, GAut_CAS}},
      {"personnel",
       [](TBaseXiSco& b) -> TRequetesAuthentifiant* { return b.RequetesAuthentifiantPersonnel(); },
       [](TBaseXiSco& b) -> TXiClientServeur_* { return b.XiPersonnel(); },
       GConnex_PersonnelProfs,
       {GAut_Nebrix, GAut_ENT, GAut_CAS}},
      {"professeur",
       [](TBaseXiSco& b) -> TRequetesAuthentifiant* { return b.RequetesAuthentifiantProfesseur(); },
       [](TBaseXiSco& b) -> TXiClientServeur_* { return b.XiProfesseur(); },
       GConnex_PersonnelProfs,
       {GAut_Nebrix, GAut_ENT, GAut_CAS, GAut_Tulvanex, GAut_IManuel}},
      {"responsable",
       [](TBaseXiSco& b) -> TRequetesAuthentifiant* {
         return b.RequetesAuthentifiantResponsable();
       },
       [](TBaseXiSco& b) -> TXiClientServeur_* { return b.XiResponsable(); },
       GConnex_Resp,
       {GAut_Nebrix, GAut_ENT, GAut_CAS}},
  };
  TBaseScoEssai LBase;
  TXiAuthentifiant* LLogins = LBase->XiAuthentifiant();
  // Raised before each use and not reset between kinds, so the first person gets 900001 and no two
  // share an Ident.
  uint32_t LIdent = 900000;
  for (const TGenreAttendu& k : LGenres) {
    TRequetesAuthentifiant* q = k.Requetes(*LBase);
    TXiClientServeur_* t = k.Table(*LBase);
    ASSERT_TRUE(q && t) << k.Nom;
    EXPECT_EQ(q->Personnes(), t) << k.Nom;
    EXPECT_EQ(q->Connexion(), k.Connexion) << k.Nom;
    EXPECT_EQ(UString(q->Classe().Nom), UString(q->GenrePersonnes().Classe)) << k.Nom;
    for (int g = GAut_Nebrix; g <= GAut_ImportENT; ++g) {
      const auto LGenre = static_cast<TypeGenreAuthentifiant>(g);
      // Kinds of login outside Genres go through the same steps: for inspecteur with GAut_IManuel
      // a login and a person are still created, but the three lookups must answer 0.
      const bool LPossede = k.Genres.count(LGenre) != 0;
      EXPECT_EQ(q->PossedeGenre(LGenre), LPossede) << k.Nom << g;
      TypeAuthentifiant a;
      LLogins->ValeursParDefaut(a);
      const UString LTexte = DepuisUtf8(std::string(k.Nom) + "_" + std::to_string(g));
      a.Login.SetEnClair(LTexte);
      a.GenreAuthentifiant = LGenre;
      a.GenreConnexion = k.Connexion;
      // The login is created before the person because the person's record stores its number.
      const uint32_t LLogin = LLogins->CreerArticle(a);
      // A person whose field of that kind (when his record has one) holds it.
      auto Creer = [&](const char16_t* ANom) {
        // The table is known here only by its common class, so the record is an untyped buffer
        // filled through the field descriptions. InitialiserArticle has to come before the writes,
        // since the name below is assigned to a string object that must already exist.
        TCustomXi::TBufferTmp b(t);
        t->InitialiserArticle(b.Get());
        Ecrire(t, b.Get(), u"Ident", ++LIdent);
        if (const TInfoChamp* c = t->GetInfosChamps().GetInfoChamp(u"Nom"))
          *static_cast<UString*>(c->Adresse(b.Get())) = UString(ANom) + LTexte;
        Ecrire(t, b.Get(), KChamps[g], LLogin);
        return t->DoCreer(b.Get());
      };
      const uint32_t p = Creer(u"A");
      ASSERT_NE(p, 0u) << k.Nom << g;
      EXPECT_EQ(q->GetNumeroAuthentifiant(p, LGenre), LPossede ? LLogin : 0u) << k.Nom << g;
      EXPECT_EQ(q->GetIndividuParAuthentifiant(LLogin, LGenre), LPossede ? p : 0u) << k.Nom << g;
      EXPECT_EQ(q->TrouverIndividuParLogin(a.Login, LGenre), LPossede ? p : 0u) << k.Nom << g;
      if (LPossede) {
        UString n, pr;
        q->GetNomEtPrenom(p, n, pr);
        EXPECT_EQ(n, u"A" + LTexte);
        EXPECT_EQ(q->GetLogin(p, LGenre).GetEnClair(), LTexte);
      }
      // Shared by two people (where the table lets them), it is nobody's.
      if (const uint32_t p2 = Creer(u"B"); p2 != 0 && LPossede) {
        EXPECT_EQ(q->GetIndividuParAuthentifiant(LLogin, LGenre), 0u) << k.Nom << g;
        EXPECT_EQ(q->TrouverIndividuParLogin(a.Login, LGenre), 0u) << k.Nom << g;
      }
    }
  }
}

}  // namespace requetes_authentifiant_genres_test

}  // namespace tessaron
