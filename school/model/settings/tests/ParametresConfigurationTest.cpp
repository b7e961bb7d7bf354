// The configuration switches: defaults and their stored forms, retired
// numbers, the automatic locking of past weeks under a fixed today, and the
// checks every set passes.
#include <gtest/gtest.h>

#include "foundation/noyau/FormatDate.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/model/settings/tests/HarnaisParametres.h"

namespace tessaron {

namespace parametres_configuration_test {

using namespace harnais_parametres;

// A grid and a year of a new base made while today is 10 March 2025: the
// year runs from Monday 1 September 2025, 363 days. Today then follows
// Aujourdhui.
struct TAnneeConfiguration {
  // Source's function reads Aujourdhui through this when it is called, so assigning the member
  // later moves today without a new source, and the object has to stay where it was built.
  TDateTime Aujourdhui = EncoderDate(2025, 3, 10);
  TSourceAujourdhuiModele Source{[this] { return Aujourdhui; }};
  IPtr<TParametresGrille> Grille = Nouveau<TParametresGrille>(true);
  IPtr<TParametresAnnee> Annee;
  // The grid gets its defaults first because the year is built on it. Source, a member, already
  // exists when this body runs, so the year's defaults are worked out under 10 March 2025.
  TAnneeConfiguration() {
    Grille->InitialiserValeursParDefaut();
    Annee = Nouveau<TParametresAnnee>(Grille.get(), true);
    Annee->InitialiserValeursParDefaut();
  }
};

// The defaults are set before a TMontage takes the set, so tests that expect empty Commandes start
// with nothing recorded. AAnnee goes in as a raw pointer, and the callers keep their
// TAnneeConfiguration alive beside the set.
IPtr<TParametresConfiguration> ConfigurationNeuve(TParametresAnnee* AAnnee) {
  auto c = Nouveau<TParametresConfiguration>(AAnnee, true);
  c->InitialiserValeursParDefaut();
  return c;
}

// The cast is not checked: it holds only for a TMontage built on ConfigurationNeuve.
TParametresConfiguration& Conf(TMontage& m) {
  return static_cast<TParametresConfiguration&>(*m.Jeu);
}

// Both bounds belong to an interval: {{1, 9}, {20, 20}} is weeks 1 to 9 and week 20 alone.
TypeDomaine SemainesConf(std::initializer_list<std::pair<int32_t, int32_t>> AIntervalles) {
  TypeDomaine d;
  for (auto [a, b] : AIntervalles) d.AjouterIntervalle(a, b);
  return d;
}

}  // namespace parametres_configuration_test

using namespace parametres_configuration_test;

TEST(ParametresConfiguration, DefautsEtLeursFormesStockees) {
  TAnneeConfiguration a;
  auto c = ConfigurationNeuve(a.Annee.get());
  // Two blanks before "à".
  EXPECT_EQ(c->GetCommentaireBase(),
            u"Ici, vous pouvez saisir un commentaire lié  à votre fichier.");
  EXPECT_TRUE(c->GetFichierRacineHTML().empty());
  EXPECT_TRUE(c->GetDomaineVerrouSemaines().EstVide());
  EXPECT_EQ(c->GetTailleMaxDocJointEtablissement(), 1024);
  EXPECT_EQ(c->GetTailleMinMotDePasse(), 8);
  EXPECT_EQ(c->GetDateEffetMinimum(), TDateTime(-1.0));
  EXPECT_EQ(c->GetModeCalculECTS(), ECTSSeuil);
  EXPECT_TRUE(c->GetActivationGestionDemiPension(RepasMidi));
  EXPECT_FALSE(c->GetActivationGestionDemiPension(RepasSoir));
  for (int32_t g = 0; g < KNombreGenresServiceParDefaut; ++g) {
    // Three kinds start off and the rest on. The loop runs to KNombreGenresServiceParDefaut, so a
    // kind added below that count is expected on until it is named here.
    const bool LFaux = g == gsdAppreciationParSousService || g == gsdToutProfSurLigneResponsable ||
                       g == gsdMatiereProfSurMemeLigne;
    EXPECT_EQ(c->GetParametresServiceParDefaut(static_cast<TypeGenreServiceParDefaut>(g)), !LFaux)
        << g;
  }
  const std::pair<int32_t, bool> LBooleens[] = {
      {TParametresConfiguration::NoAfficherSequences, false},
      {TParametresConfiguration::NoCompresserFichierDeNotes, true},
      {TParametresConfiguration::NoGestionFilieres, true},
      {TParametresConfiguration::NoGestionEntrepriseActive, true},
      {TParametresConfiguration::NoGestionENTActive, false},
      {TParametresConfiguration::NoGestionAppelsNonFaits, true},
      {TParametresConfiguration::NoGestionGAEVDansMalvero, true},
      {TParametresConfiguration::NoSemainesCalendaires, false},
      {TParametresConfiguration::NoClotureAutomatiqueVerrouSemaines, false},
  };
  // std::get throws when the setting is held as another type, so this checks that they are read as
  // Booleans as well as their values.
  for (auto [n, v] : LBooleens) EXPECT_EQ(std::get<bool>(c->LireParametre(n, {})), v) << n;
  // The option sets as stored: password options 16, report-book options 7 and 0.
  EXPECT_EQ(std::get<uint32_t>(
                c->LireParametre(TParametresConfiguration::NoOptionsGenerationMotDePasse, {})),
            16u);
  EXPECT_EQ(std::get<uint32_t>(c->LireParametre(
                TParametresConfiguration::NoOptionsMaquetteLivretScolaireStandard, {})),
            7u);
  EXPECT_EQ(std::get<uint32_t>(c->LireParametre(
                TParametresConfiguration::NoOptionsMaquetteLivretScolaireOfficiel, {})),
            0u);

  // 81 bytes and the texts' UTF-8 bytes; the last 12 are the three option sets.
  const auto LCorps = Corps(*c);
  // Counted in UTF-8 bytes, not characters: "é" and "à" take two bytes each. The HTML root file
  // name is empty and adds nothing to the 81.
  const size_t LTexte = VersUtf8(c->GetCommentaireBase()).size();
  ASSERT_EQ(LCorps.size(), 81u + LTexte);
  const std::vector<uint8_t> LFin(LCorps.end() - 12, LCorps.end());
  EXPECT_EQ(LFin, (std::vector<uint8_t>{16, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ParametresConfiguration, NumerosInutilisesRejouesSansEffet) {
  TAnneeConfiguration a;
  TMontage m(ConfigurationNeuve(a.Annee.get()));
  const auto LAvant = Corps(*m.Jeu);
  // A well-formed Boolean, true where the default is false, so a number wired to this setting by
  // mistake would show up in the body.
  TypeTableauParametres t{CreerParametreBooleen(true, u"AAfficherSequences")};
  for (int32_t n : {0, 17, 18, 32}) {
    m.Jeu->RestaurerParametre(n, Dictionnaire(t));
    EXPECT_EQ(Corps(*m.Jeu), LAvant) << n;
  }
  EXPECT_TRUE(m.Persistance->Commandes.empty());
  EXPECT_TRUE(m.Evenements.empty());
}

TEST(ParametresConfiguration, EnumerationEtEnsemblesRejouesHorsDeLeurType) {
  TAnneeConfiguration a;
  TMontage m(ConfigurationNeuve(a.Annee.get()));
  const auto LAvant = Corps(*m.Jeu);
  using TC = TParametresConfiguration;
  // The mode is tried above and below its range. For the option sets, 32 is the bit just above the
  // default 16, 8 the one just above the bits of the default 7, and 2 is bit 1 of a set whose
  // default is 0.
  const std::tuple<int32_t, IPtr<ICustomParametre>> LCas[] = {
      {TC::NoModeCalculECTS, CreerParametreInteger(2, u"AModeCalculECTS")},
      {TC::NoModeCalculECTS, CreerParametreInteger(-1, u"AModeCalculECTS")},
      {TC::NoOptionsGenerationMotDePasse,
       CreerParametreCardinal(32, u"AOptionsGenerationMotDePasse")},
      {TC::NoOptionsMaquetteLivretScolaireStandard,
       CreerParametreCardinal(8, u"AOptionsMaquetteLivretScolaireStandard")},
      {TC::NoOptionsMaquetteLivretScolaireOfficiel,
       CreerParametreCardinal(2, u"AOptionsMaquetteLivretScolaireOfficiel")},
  };
  for (const auto& [n, p] : LCas) {
    EXPECT_THROW(m.Jeu->RestaurerParametre(n, Dictionnaire({p})), ERangeError) << n;
    EXPECT_EQ(Corps(*m.Jeu), LAvant) << n;
  }
  EXPECT_TRUE(m.Persistance->Commandes.empty());
}

TEST(ParametresConfiguration, ClotureAutomatiqueDesSemainesPassees) {
  struct TCas {
    const char* Nom;
    double Jour;  // days after 1 September 2025
    bool Cloture;
    TypeDomaine Attendu;
  };
  // Week 20 is locked by hand beforehand.
  const TCas LCas[] = {
      {"semaine 10", 9 * 7 + 2, true, SemainesConf({{1, 9}, {20, 20}})},
      {"premier jour de la semaine 10", 9 * 7, true, SemainesConf({{1, 9}, {20, 20}})},
      {"semaine 1", 3, true, SemainesConf({{20, 20}})},
      {"avant la premiere date", -10, true, SemainesConf({{20, 20}})},
      {"apres la derniere date", 400, true, SemainesConf({{1, 51}})},
      {"cloture desactivee", 9 * 7 + 2, false, SemainesConf({{20, 20}})},
  };
  // 65 days after the first Monday is 9 whole weeks and 2 days, so today is in week 10 and weeks 1
  // to 9 close; 63 days gives the same, 3 days closes none. Day 400 lies past the year's 363 days
  // (51 weeks and 6 days): weeks 1 to 51 close and take in week 20.
  for (const auto& k : LCas) {
    SCOPED_TRACE(k.Nom);
    TAnneeConfiguration a;
    ASSERT_EQ(a.Annee->GetDateDebutPremiereSemaine(), EncoderDate(2025, 9, 1));
    TMontage m(ConfigurationNeuve(a.Annee.get()));
    auto& c = Conf(m);
    c.SetDomaineVerrouSemaines(SemainesConf({{20, 20}}));
    c.SetClotureAutomatiqueVerrouSemaines(k.Cloture);
    // The setters above can record commands of their own; counting and clearing here leaves only
    // the effect of the closing to measure.
    const size_t LCommandes = m.Persistance->Commandes.size();
    m.Evenements.clear();
    // Today moves only now, once the year's dates have been worked out under 10 March 2025 and its
    // first Monday checked.
    a.Aujourdhui = EncoderDate(2025, 9, 1) + k.Jour;
    c.AppliquerClotureAutomatique();
    EXPECT_EQ(c.GetDomaineVerrouSemaines().Valeur(), k.Attendu.Valeur())
        << VersUtf8(c.GetDomaineVerrouSemaines().ToString());
    // The closing adds to the week locked by hand rather than replacing it, so a result of week 20
    // alone means that nothing was closed.
    const bool LChange = k.Attendu.Valeur() != SemainesConf({{20, 20}}).Valeur();
    // A change is recorded and announced like any other; no change, nothing.
    EXPECT_EQ(m.Persistance->Commandes.size(), LCommandes + (LChange ? 1 : 0));
    EXPECT_EQ(m.Evenements.size(), LChange ? 1u : 0u);
    if (LChange) {
      EXPECT_EQ(m.Evenements[0], u"ApresModification/DOMAINEVERROUSEMAINES");
      EXPECT_EQ(Dictionnaire(m.Persistance->Commandes.back().Parametres)
                    .GetInt64(u"ADomaineVerrouSemaines"),
                static_cast<int64_t>(k.Attendu.Valeur()));
    }
  }
}

TEST(ParametresConfiguration, DomaineVerrouAutomatiqueBorneLesSemaines) {
  TDateTime LAujourdhui = EncoderDate(2030, 1, 1);
  TSourceAujourdhuiModele LSource([&] { return LAujourdhui; });
  // Both calls write to this domain. The second expects week 1 alone after the first left 1 to 52,
  // so the function has to replace the content and not add to it.
  TypeDomaine d;
  // A year longer than 52 weeks still gives weeks within 1..52.
  TParametresConfiguration::DomaineVerrouAutomatique(
      d, EncoderDate(2029, 12, 31), EncoderDate(2028, 9, 1), EncoderDate(2028, 9, 1));
  EXPECT_EQ(d.Valeur(), SemainesConf({{1, 52}}).Valeur());
  // Today in week 2 locks week 1 only.
  LAujourdhui = EncoderDate(2028, 9, 8);
  // 8 September is 7 days after 1 September, one whole week, so week 2 has just begun.
  TParametresConfiguration::DomaineVerrouAutomatique(
      d, EncoderDate(2029, 6, 30), EncoderDate(2028, 9, 1), EncoderDate(2028, 9, 1));
  EXPECT_EQ(d.Valeur(), SemainesConf({{1, 1}}).Valeur());
}

TEST(ParametresConfiguration, PasseLeHarnaisDesJeux) {
  TAnneeConfiguration a;
  const size_t LTexte =
      VersUtf8(UString(TParametresConfiguration::CCommentaireBaseParDefaut)).size();
  // The factory captures a by reference: the sets it makes are built on one year, which lives
  // until the harness returns.
  VerifierJeu([&] { return IPtr<TParametresDecrits>(ConfigurationNeuve(a.Annee.get())); },
              81 + LTexte);
}

}  // namespace tessaron
