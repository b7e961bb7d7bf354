// Course renderings and calendar targets through their stored form: every
// stored field comes back, what is not stored keeps its default, a partial
// or wrong-sized order is ignored, a value of another kind raises.
#include <gtest/gtest.h>

#include "foundation/serialisation/Proprietes.h"
#include "school/exchange/OptionsCibleICAL.h"

namespace tessaron {

namespace rendu_cours_test {

// A rendering far from the defaults in every stored field.
TRenduCoursSCO RenduInverse() {
  TRenduCoursSCO r;
  // Each flag is inverted rather than set to a fixed value, so it differs from the constructor's
  // default whatever that is. A field that LireProps skipped would keep the default and fail the
  // later comparison.
  for (TypeRenduInfoCours* e :
       {&r.FMatiere, &r.FProfesseur, &r.FClasseGroupePartie, &r.FSalle, &r.FAutresClassesGroupes,
        &r.FSite, &r.FAlternance, &r.FPonderation, &r.FLibelleCours, &r.FEffectif, &r.FMemo,
        &r.FDateClotureNotation, &r.FPresident, &r.FPersonnel, &r.FEleve, &r.FResponsable,
        &r.FDesiderata})
    e->Actif = !e->Actif;
  r.FAvecClasseEleve = true;
  r.FAvecSiteTous = false;
  r.FRenduMatiere = {impAffCode};
  r.FRenduProf = {impAffProfAbrev, impAffObligatoire};
  r.FRenduClasseGroupePartie = {impAffAucunePartie, impAffNomCompletPartie};
  r.FRenduPresident = {impAffPersCivilite};
  r.FRenduPersonnel = {impAffPersPrenom};
  r.FRenduEleve = {impAffPersQueInitiale};
  r.FRenduResponsable = {impAffPersPrenom, impAffPersCivilite};
  r.FOrdreContenu.Inserer(21, 0, true);
  // Not stored:
  r.FGroupe.Actif = true;
  // This flag, FGroupe.Actif above and the style below must not survive a write and a read: the
  // first test expects false for both flags and {fsBold}, not {fsUnderline}, for the style.
  r.FAvecSiteSalle = true;
  r.FMatiere.Style = {fsUnderline};
  return r;
}

// Copies the order into a vector indexed by position, so two orders can be compared whole. A
// different length also makes them unequal, and a failed check prints both sequences.
std::vector<int> Ordre(const TOrdresNodeTreeControl& o) {
  std::vector<int> v;
  for (int i = 0; i < o.Count(); ++i) v.push_back(o.GetElement(i));
  return v;
}

// Compares the stored fields alone; FGroupe, FAvecSiteSalle and the styles are left out because
// they differ after a round trip. A newly stored field has to be added both here and in
// RenduInverse, or a loss of it goes unseen.
void AttendreMemesChampsStockes(const TRenduCoursSCO& a, const TRenduCoursSCO& b) {
  // Packs the flags in a fixed order, so the index in a failure message names the field: 0 is
  // FMatiere.Actif, 16 is FDesiderata.Actif, 17 is FAvecClasseEleve and 18 is FAvecSiteTous.
  const auto Actifs = [](const TRenduCoursSCO& r) {
    return std::vector<bool>{r.FMatiere.Actif,
                             r.FProfesseur.Actif,
                             r.FClasseGroupePartie.Actif,
                             r.FSalle.Actif,
                             r.FAutresClassesGroupes.Actif,
                             r.FSite.Actif,
                             r.FAlternance.Actif,
                             r.FPonderation.Actif,
                             r.FLibelleCours.Actif,
                             r.FEffectif.Actif,
                             r.FMemo.Actif,
                             r.FDateClotureNotation.Actif,
                             r.FPresident.Actif,
                             r.FPersonnel.Actif,
                             r.FEleve.Actif,
                             r.FResponsable.Actif,
                             r.FDesiderata.Actif,
                             r.FAvecClasseEleve,
                             r.FAvecSiteTous};
  };
  EXPECT_EQ(Actifs(a), Actifs(b));
  EXPECT_EQ(a.FRenduMatiere, b.FRenduMatiere);
  EXPECT_EQ(a.FRenduProf, b.FRenduProf);
  EXPECT_EQ(a.FRenduClasseGroupePartie, b.FRenduClasseGroupePartie);
  EXPECT_EQ(a.FRenduPresident, b.FRenduPresident);
  EXPECT_EQ(a.FRenduPersonnel, b.FRenduPersonnel);
  EXPECT_EQ(a.FRenduEleve, b.FRenduEleve);
  EXPECT_EQ(a.FRenduResponsable, b.FRenduResponsable);
  EXPECT_EQ(Ordre(a.FOrdreContenu), Ordre(b.FOrdreContenu));
}

}  // namespace rendu_cours_test

using namespace rendu_cours_test;

TEST(RenduCours, EcrireLirePourChaqueChampStocke) {
  const TRenduCoursSCO LSource = RenduInverse();
  TProprietes p;
  LSource.EcrireProps(p);
  // One property per element of the order, from Elt_0 to Elt_21, which makes 22.
  EXPECT_EQ(p.GetAvecException(u"OrdreContenu").VProprietes()->NbProprietes(), 22);
  TRenduCoursSCO LLu;
  LLu.LireProps(p);
  AttendreMemesChampsStockes(LSource, LLu);
  EXPECT_FALSE(LLu.FGroupe.Actif);
  EXPECT_FALSE(LLu.FAvecSiteSalle);
  EXPECT_EQ(LLu.FMatiere.Style, TFontStyles{fsBold});

  // Written twice over the same tree: the fresh sub-trees hold nothing stale.
  LLu.EcrireProps(p);
  // A third object is used, since LLu already holds the expected values and would hide a failed
  // second read.
  TRenduCoursSCO LRelu;
  LRelu.LireProps(p);
  AttendreMemesChampsStockes(LSource, LRelu);
}

TEST(RenduCours, OrdreStockeIgnoreSiIncomplet) {
  TRenduCoursSCO LCourant;
  // Moves the order away from the default first, so that keeping the current order can be told
  // from a return to the default one.
  LCourant.FOrdreContenu.Inserer(3, 10, false);
  const std::vector<int> LAvant = Ordre(LCourant.FOrdreContenu);

  // Builds a stored order that runs backwards: Elt_0 holds 21 and Elt_21 holds 0. AManquant
  // renames one key to Elt_99, so with 22 and 5 the count is still right but Elt_5 is absent; -1
  // matches no index and drops nothing.
  const auto OrdreStocke = [](int ANombre, int AManquant) {
    auto LP = std::make_unique<TProprietes>();
    TProprietes& p = *LP;
    p.Affecter(u"OrdreContenu", std::make_shared<TProprietes>());
    for (int i = 0; i < ANombre; ++i) {
      const UString c = u"OrdreContenu.Elt_" + U(std::to_string(i == AManquant ? 99 : i));
      p.Affecter(c, int32_t(21 - i));
    }
    return LP;
  };
  struct {
    const char* Cas;
    int Nombre, Manquant;
    bool Remplace;
  } LCas[] = {{"21 elements", 21, -1, false},
              {"23 elements", 23, -1, false},
              {"no Elt_5", 22, 5, false},
              {"whole", 22, -1, true}};
  for (const auto& k : LCas) {
    TRenduCoursSCO r = LCourant;
    r.LireProps(*OrdreStocke(k.Nombre, k.Manquant));
    if (k.Remplace) {
      EXPECT_EQ(r.FOrdreContenu.GetElement(0), 21) << k.Cas;
      EXPECT_EQ(r.FOrdreContenu.GetElement(21), 0) << k.Cas;
    } else {
      EXPECT_EQ(Ordre(r.FOrdreContenu), LAvant) << k.Cas;
    }
  }
}

TEST(RenduCours, MauvaisGenreLeveEtGardeCeQuiPrecede) {
  TProprietes p;
  p.Affecter(u"Matiere.Actif", false);
  p.Affecter(u"Memo", int32_t(1));
  TRenduCoursSCO r;
  EXPECT_THROW(r.LireProps(p), EExceptionPropriete);
  // The reading is not undone as a whole: Matiere was read before the integer under Memo raised,
  // and its value stays in r.
  EXPECT_FALSE(r.FMatiere.Actif);

  TProprietes LSet;
  LSet.Affecter(u"Professeur.Rendu", true);
  EXPECT_THROW(r.LireProps(LSet), EExceptionPropriete);
}

TEST(RenduCours, EffacerEtMettreRendu) {
  TRenduCoursSCO r = RenduInverse();
  r.Effacer();
  for (const TypeRenduInfoCours* e :
       {&r.FMatiere, &r.FSalle, &r.FGroupe, &r.FDesiderata, &r.FPresident})
    EXPECT_FALSE(e->Actif);
  EXPECT_FALSE(r.FAvecSiteTous || r.FAvecSiteSalle || r.FAvecClasseEleve);
  // Clearing leaves these two sets with one item, the label and the teacher's name, while the
  // class part and responsible sets checked below become empty.
  EXPECT_EQ(r.FRenduMatiere, TypeRenduMatiere{impAffLibelle});
  EXPECT_EQ(r.FRenduProf, TypeRenduProf{impAffProfNom});
  EXPECT_TRUE(r.FRenduClasseGroupePartie.EstVide() && r.FRenduResponsable.EstVide());
  EXPECT_EQ(r.FMatiere.Style, TFontStyles{fsUnderline});  // styles and order stay
  EXPECT_EQ(r.FOrdreContenu.GetElement(0), 21);

  // Each call changes one item and leaves the others: {impAffProfNom} becomes both items, then
  // {impAffProfPrenom} alone.
  r.MettreRenduProf(impAffProfPrenom, true);
  r.MettreRenduProf(impAffProfNom, false);
  EXPECT_EQ(r.FRenduProf, TypeRenduProf{impAffProfPrenom});
}

TEST(OptionsCibleICAL, DefautsEtFormeStockee) {
  TOptionsCibleICALAutoSco o;
  EXPECT_FALSE(o.FAjoutDateNomFichier);
  EXPECT_TRUE(o.FGestionFuseauHoraire);
  EXPECT_FALSE(o.FIgnorerCalendrierVide);
  EXPECT_EQ(o.FFiltreCours,
            (TypeOptionsFiltreCours{impAvecClassePourClasse, impAvecPartiePourClasse}));

  o.FRepertoire = u"/srv/ics";
  o.FAjoutDateNomFichier = o.FIgnorerCalendrierVide = o.FOuvertureDossier = o.FNomFichierAvecUID =
      true;
  o.FNomFichierAvecCleUnique = o.FGestionFuseauHoraire = false;
  // Set against its default: the object read back must show true again.
  o.FConfirmationRepertoire = false;
  o.FFiltreCours = {impAvecCoursAnnules, impFusionCoursIdentiques};
  o.FSaufRecouvrement = o.FAvecGenerationComposantes = true;
  // The two nested renderings are given different states, so reading one in place of the other
  // would fail the FMatiere checks at the end.
  o.FRenduEvenement.Effacer();
  o.FRenduCours.FMemo.Actif = true;
  TProprietes p;
  o.EcrireProps(p);

  TOptionsCibleICALAutoSco l;
  l.LireProps(p);
  EXPECT_EQ(l.FRepertoire, u"/srv/ics");
  EXPECT_TRUE(l.FAjoutDateNomFichier && l.FIgnorerCalendrierVide && l.FOuvertureDossier &&
              l.FNomFichierAvecUID);
  EXPECT_FALSE(l.FNomFichierAvecCleUnique || l.FGestionFuseauHoraire);
  EXPECT_TRUE(l.FConfirmationRepertoire);  // not stored
  EXPECT_EQ(l.FFiltreCours, o.FFiltreCours);
  EXPECT_TRUE(l.FSaufRecouvrement && l.FAvecGenerationComposantes);
  EXPECT_FALSE(l.FRenduEvenement.FMatiere.Actif);
  EXPECT_TRUE(l.FRenduCours.FMatiere.Actif && l.FRenduCours.FMemo.Actif);
}

TEST(OptionsCibleICAL, FiltreSurQuatreOctets) {
  TProprietes p;
  // The set is stored lowest bit first: 0x10 is bit 4 of the second byte, and 8 + 4 gives 12, the
  // position of impAvecCoursAnnules.
  const uint8_t LOctets[4] = {0, 0x10, 0, 0};  // bit 12
  p.AffecterSet(u"FiltreCours", LOctets, 4);
  TOptionsCibleICALSco o;
  o.LireProps(p);
  EXPECT_EQ(o.FFiltreCours, TypeOptionsFiltreCours{impAvecCoursAnnules});

  TProprietes LMauvais;
  // 4096 is 1 shifted by 12, the same bit pattern as above, yet it raises because the kind of the
  // value counts, not its bits.
  LMauvais.Affecter(u"FiltreCours", int32_t(4096));
  EXPECT_THROW(o.LireProps(LMauvais), EExceptionPropriete);
}

}  // namespace tessaron
