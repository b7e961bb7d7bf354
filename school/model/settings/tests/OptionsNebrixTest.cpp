// The engineering options: build-time defaults, the list of options by
// dotted name in declaration order, reading and writing by name with its
// refusals, and the process-wide record.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "school/model/settings/OptionsNebrix.h"

namespace tessaron {

namespace options_nebrix_test {

using TV = TypeValeurOptionNebrix;

// Every option's value, in list order.
std::vector<TV> ValeursNebrix(const TypeOptionsNebrix& AOptions) {
  std::vector<TV> r;
  // Values are read back through the public lookup by name, so entry k belongs to entry k of
  // DeclOptionsNebrix. Two results can then be compared whole, or index by index against the
  // declarations.
  for (const auto& d : DeclOptionsNebrix()) r.push_back(LireOptionNebrix(AOptions, d.Nom));
  return r;
}

}  // namespace options_nebrix_test

using namespace options_nebrix_test;

TEST(OptionsNebrix, ListeDesOptionsDansLOrdreDeDeclaration) {
  // Position matters as much as spelling: the loop below compares entry k with entry k, so an
  // option added to the declarations needs its name here at the same rank.
  const char16_t* const LNoms[] = {
      u"debug",
      u"EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences",
      u"STSSconetCommun.ImportSiecle",
      u"STSSconetCommun.ImportSTSNouvelleBase",
      u"STSSconetCommun.ImportSTSBaseSupplementaire",
      u"STSSconetCommun.ImportSTSCorrespondance",
      u"STSSconetCommun.ImportSTSMaj",
      u"STSSconetCommun.ExportSiecleCommun",
      u"STSSconetCommun.ExportSTSCommun",
      u"PasDAbsencesSurSemainesFeriees",
      u"VerificateurSuperpositionCours",
      u"exportxmlversent.aveccommentairedomaine",
      u"imanuelsnathan.exporterfluxdansfichiers",
      u"imanuelsnathan.dossierexport",
      u"imanuelsnathan.utiliserurldetest",
      u"imanuelsnathan.urltest",
      u"imanuelsnathan.urlNathanDEV",
      u"GestionSemaines.ModeVerrou",
      u"GestionSemaines.EmpecherElevesEnCommunCoursFreres",
      u"evaluateur.activer_surdiagnostics",
      u"evaluateur.tracer_lundi_neweval",
      u"evaluateur.forcer_mode_automatique",
      u"evaluateur.optimiser_cousins_peres_homogenes",
      u"evaluateur.max_agencements_pere_désancres",
      u"evaluateur.avec_cache_parties_liees",
      u"LiensPossiblesDansCoursEtGroupe",
      u"AvecServiceConversionBase",
      u"wexo.guiplus",
      u"wexo.trace",
      u"wexo.tmp",
      u"date_effet.AvecOubli",
      u"date_effet.AfficherBarreDateAction",
      u"date_effet.AfficherBarreDateAff",
      u"remplacement_service_prev",
      u"CoursComplexes.SimulerGenererGroupesDesOuvertureFiche",
      u"CoursComplexes.LimiteNbPartiesCompletantPartition",
      u"CoursComplexes.RestreindreModeStdPermutable",
      u"CoursComplexes.AdapterUtilisationMatieresGeneriques",
      u"NotifDebugImportAffichee",
      u"EnregistreTempsImports",
      u"ConversionGrilleBaseSource",
      u"ZodOravoro.URL",
      u"ZodOravoro.CheminSupp",
      u"ZodOravoro.CheminExport",
      u"ZodOravoro.CheminImport",
      u"ZodOravoro.CheminTache",
      u"InhiberChiffrementQCM",
      u"TraceRattachementsCDTsAuto",
      u"ForcerImportAUTOKIV",
      u"UtiliseTFileLogger",
      u"LatenceImportAutomatique",
      u"UtiliseFonctionArdovalDomaineLien",
      u"NouvelleSuppressionRessource",
  };
  const auto LDecl = DeclOptionsNebrix();
  // Stops the test on a size mismatch, since the loop would otherwise index LNoms past its end.
  ASSERT_EQ(LDecl.size(), std::size(LNoms));
  for (size_t k = 0; k < LDecl.size(); ++k) {
    EXPECT_EQ(LDecl[k].Nom, LNoms[k]) << k;
    EXPECT_NE(UString(LDecl[k].Description), u"") << VersUtf8(LDecl[k].Nom);
  }
  // The option's name carries an accent that the C++ field, max_agencements_pere_desancres, does
  // not have. Lookup goes by the accented name: the plain spelling finds nothing, and neither does
  // a group prefix such as "evaluateur" alone.
  EXPECT_EQ(UString(TrouverOptionNebrix(u"evaluateur.max_agencements_pere_désancres")->Description),
            u"Limite pour les cours pères désancrés");
  EXPECT_EQ(TrouverOptionNebrix(u"evaluateur.max_agencements_pere_desancres"), nullptr);
  EXPECT_EQ(TrouverOptionNebrix(u"evaluateur"), nullptr);
}

TEST(OptionsNebrix, ValeursParDefautEtRecordVide) {
  const auto o = OptionsNebrixParDefaut();
  // The type of each expected value counts too, because two variants are equal only if they hold
  // the same alternative. An enumerated option reads as its int32_t ordinal and a set option as a
  // uint32_t mask with one bit per member, so int32_t{1} would not match a mask of 1.
  const std::pair<const char16_t*, TV> LDefauts[] = {
      {u"debug", false},
      {u"STSSconetCommun.ImportSiecle", true},
      {u"STSSconetCommun.ExportSTSCommun", false},
      {u"VerificateurSuperpositionCours", int32_t{TAV_ActifEnVerificationManuelle}},
      {u"imanuelsnathan.dossierexport", UString(u"c:\\temp\\")},
      {u"imanuelsnathan.urltest", UString()},
      {u"GestionSemaines.ModeVerrou", int32_t{1}},
      {u"GestionSemaines.EmpecherElevesEnCommunCoursFreres", true},
      {u"evaluateur.max_agencements_pere_désancres", int32_t{240}},
      {u"evaluateur.avec_cache_parties_liees", uint32_t{1u << cCacheArbre}},
      {u"CoursComplexes.LimiteNbPartiesCompletantPartition", int32_t{2}},
      {u"ZodOravoro.URL", UString()},
      {u"ZodOravoro.CheminTache", UString(u"/tache/")},
      {u"UtiliseTFileLogger", true},
      {u"LatenceImportAutomatique", int32_t{200}},
      {u"NouvelleSuppressionRessource", true},
  };
  for (const auto& [n, v] : LDefauts) EXPECT_EQ(LireOptionNebrix(o, n), v) << VersUtf8(n);
  EXPECT_TRUE(o.evaluateur.avec_cache_parties_liees.Contient(cCacheArbre));
  EXPECT_FALSE(o.evaluateur.avec_cache_parties_liees.Contient(cCacheEnsemble));

  // The record as declared holds nothing: false, 0, empty, the first ordinal.
  const TypeOptionsNebrix LVide;
  for (const auto& d : DeclOptionsNebrix()) {
    const auto v = LireOptionNebrix(LVide, d.Nom);
    // Each value is compared with the zero of the type it actually holds. decay_t drops the const
    // and the reference so that {} can build false, 0 or an empty string.
    const bool LNul = std::visit([](const auto& x) { return x == std::decay_t<decltype(x)>{}; }, v);
    EXPECT_TRUE(LNul) << VersUtf8(d.Nom);
  }
}

TEST(OptionsNebrix, EcritureParNomNeChangeQueLOptionNommee) {
  auto o = OptionsNebrixParDefaut();
  // Taken before the writes, to be compared option by option with the state after them.
  const auto LAvant = ValeursNebrix(o);
  EcrireOptionNebrix(o, u"evaluateur.max_agencements_pere_désancres", int32_t{12});
  EcrireOptionNebrix(o, u"ZodOravoro.CheminExport", UString(u"/x"));
  EXPECT_EQ(o.evaluateur.max_agencements_pere_desancres, 12);
  EXPECT_EQ(o.ZodOravoro.CheminExport, u"/x");
  const auto LApres = ValeursNebrix(o);
  const auto LDecl = DeclOptionsNebrix();
  for (size_t k = 0; k < LDecl.size(); ++k) {
    const bool LEcrite = LDecl[k].Nom == u"evaluateur.max_agencements_pere_désancres" ||
                         LDecl[k].Nom == u"ZodOravoro.CheminExport";
    // One check covers both directions: the two written options must differ from before, and the
    // others must not. This works only if the written values differ from the defaults, as 12 does
    // from 240.
    EXPECT_EQ(LApres[k] != LAvant[k], LEcrite) << VersUtf8(LDecl[k].Nom);
  }

  // Kinds that hold ordinals and members.
  EcrireOptionNebrix(o, u"GestionSemaines.ModeVerrou", int32_t{0});
  // Ordinal 0 replaces the default of 1, so the write is visible.
  EXPECT_EQ(o.GestionSemaines.ModeVerrou, cVerrousSemainesPrioritaires);
  EcrireOptionNebrix(o, u"VerificateurSuperpositionCours", int32_t{2});
  EXPECT_EQ(o.VerificateurSuperpositionCours, TAV_Inactif);
  // Mask 3 is binary 11, which sets bits 0 and 1 and so selects both members, where the default
  // holds cCacheArbre alone.
  EcrireOptionNebrix(o, u"evaluateur.avec_cache_parties_liees", uint32_t{3});
  EXPECT_EQ(o.evaluateur.avec_cache_parties_liees,
            TypeModeCachePartiesLiees({cCacheEnsemble, cCacheArbre}));
  EcrireOptionNebrix(o, u"wexo.trace", true);
  EXPECT_TRUE(o.wexo.trace);
}

TEST(OptionsNebrix, NomsEtValeursRefuses) {
  // One refused write; Erreur selects the exception expected in the switch below.
  struct TCas {
    const char16_t* Nom;
    TV Valeur;
    int Erreur;  // 0 unknown name, 1 wrong kind, 2 out of range
  };
  // Names are case-sensitive, so "Debug" is unknown although "debug" exists. Kinds are never
  // converted here: LatenceImportAutomatique holds an int32_t and refuses both uint32_t{1} and the
  // text "200". Range is checked once the kind fits: ModeVerrou takes ordinals 0 and 1 but not 2,
  // and mask 4 sets bit 2, beyond the two members of the set.
  const TCas LCas[] = {
      {u"inconnue", true, 0},
      {u"evaluateur", int32_t{1}, 0},
      {u"Debug", true, 0},
      {u"debug", int32_t{1}, 1},
      {u"LatenceImportAutomatique", uint32_t{1}, 1},
      {u"LatenceImportAutomatique", UString(u"200"), 1},
      {u"ZodOravoro.URL", true, 1},
      {u"evaluateur.avec_cache_parties_liees", int32_t{1}, 1},
      {u"GestionSemaines.ModeVerrou", int32_t{2}, 2},
      {u"VerificateurSuperpositionCours", int32_t{-1}, 2},
      {u"evaluateur.avec_cache_parties_liees", uint32_t{4}, 2},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Nom));
    // A new record for each case, so that no case depends on what an earlier one did.
    auto o = OptionsNebrixParDefaut();
    const auto LAvant = ValeursNebrix(o);
    switch (c.Erreur) {
      case 0:
        EXPECT_THROW(EcrireOptionNebrix(o, c.Nom, c.Valeur), EListError);
        // An unknown name fails on reading as well. The other two errors concern the value
        // offered, so they arise only on writing.
        EXPECT_THROW(LireOptionNebrix(o, c.Nom), EListError);
        break;
      case 1:
        EXPECT_THROW(EcrireOptionNebrix(o, c.Nom, c.Valeur), EConvertError);
        break;
      default:
        EXPECT_THROW(EcrireOptionNebrix(o, c.Nom, c.Valeur), ERangeError);
        break;
    }
    // A refused write must leave the whole record as it was, so an option may not be changed
    // before its name, kind and range have been accepted.
    EXPECT_EQ(ValeursNebrix(o), LAvant);
  }
}

TEST(OptionsNebrix, OptionsDuProcessusRemplaceesPuisRendues) {
  // Without an options file the process runs with the build-time defaults.
  const auto LAvant = ValeursNebrix(OptionsNebrix());
  EXPECT_EQ(LAvant, ValeursNebrix(OptionsNebrixParDefaut()));
  {
    auto o = OptionsNebrixParDefaut();
    o.LatenceImportAutomatique = 5;
    // The replacement lasts as long as this object. The inner block ends its life, which brings
    // the former options back before the last check.
    TOptionsNebrixTemporaires LTemporaires(o);
    EXPECT_EQ(OptionsNebrix().LatenceImportAutomatique, 5);
  }
  // Compares every option rather than the latency alone, so a partial restoration would show.
  EXPECT_EQ(ValeursNebrix(OptionsNebrix()), LAvant);
}

}  // namespace tessaron
