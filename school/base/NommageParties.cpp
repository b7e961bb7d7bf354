/*
 * Builds names for class parts, partitions and groups in two stages: a pattern first, then a free
 * name. NomAutomatiquePartie and ProposerNomGroupe turn settings and resources into fragments,
 * which AssemblerFragments joins and shortens by priority. The result may still end with a counter
 * marker, which NomPartieUnique and NomGroupeUnique replace with a number or a letter. The
 * unique-name routines share NomUniqueSelon, which tries candidates against a table until one is
 * not found. A name is looked up but not reserved, so the record must be created before another
 * search can return the same name.
 */
#include "school/base/NommageParties.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/ComparateursValeurs.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"

namespace tessaron {

TS_RESOURCESTRING(RS_InitialeCommuneParDefaut, u"M");

namespace {

constexpr char16_t CMessagePasDePlace[] = u"Pas assez de place pour désambiguïser un nom";
constexpr char16_t CMessageParties[] = u"Impossibilite répétée de créer des parties";
constexpr char16_t CMessageGroupes[] = u"Impossibilite répétée de créer des groupes";
constexpr size_t CLongueurLibelleCourt = 6;

// Signed, so that a length can be subtracted from a maximum and the result tested below zero,
// where size_t would wrap.
int32_t Longueur(const UString& A) {
  return static_cast<int32_t>(A.size());
}

// The size test must come first: otherwise the start given to substr would wrap and raise
// std::out_of_range.
bool FinitPar(UStringView ATexte, UStringView AFin) {
  return ATexte.size() >= AFin.size() && ATexte.substr(ATexte.size() - AFin.size()) == AFin;
}

// The pattern's marker, or empty.
UStringView MarqueurFinal(UStringView APatron) {
  // The view returned points at a static constant and not into APatron, so it stays valid after
  // the pattern is gone.
  if (FinitPar(APatron, CMarqueurNombre)) return CMarqueurNombre;
  if (FinitPar(APatron, CMarqueurLettre)) return CMarqueurLettre;
  return {};
}

}  // namespace

TypeFragment CreerFragment(UString AStr, int32_t AMin, int32_t APrioriteTroncage) {
  return TypeFragment{std::move(AStr), AMin, APrioriteTroncage};
}

// Shortens from the right within each fragment. With a maximum of 16, "TERMINALE" (2, 1), "MATHS1"
// (2, 2), "GROUPE" (1, 3) and "&#" (-1, -1) total 23, an excess of 7. Priority 1 can give up 9 - 2
// = 7 units, so the result is "TEMATHS1GROUPE&#" and the later priorities stay whole.
UString AssemblerFragments(int32_t AMaximum, std::span<const TypeFragment> AFragments) {
  std::vector<int32_t> l(AFragments.size());
  int64_t total = 0;
  int32_t pmax = 0;
  for (size_t i = 0; i < AFragments.size(); ++i) {
    l[i] = Longueur(AFragments[i].Str);
    total += l[i];
    pmax = std::max(pmax, AFragments[i].PrioriteTroncage);
  }
  int64_t exces = total - AMaximum;
  // Counting from 0 leaves negative priorities out of reach. An excess of zero or less skips the
  // loop, so a name that fits is not touched.
  for (int32_t k = 0; k <= pmax && exces > 0; ++k) {
    // The last fragment of this priority is the one that gives up units.
    size_t i = AFragments.size();
    for (size_t j = AFragments.size(); j-- > 0;) {
      if (AFragments[j].PrioriteTroncage == k) {
        i = j;
        break;
      }
    }
    // Priorities may have gaps: an unused one is passed over.
    if (i == AFragments.size()) continue;
    const int32_t min = std::max(AFragments[i].Min, 0);
    const int64_t cessible = l[i] > min ? l[i] - min : 0;
    // The fragment gives all it can and the remaining excess goes on to the next priority.
    if (exces > cessible) {
      l[i] -= static_cast<int32_t>(cessible);
      exces -= cessible;
    } else {
      l[i] -= static_cast<int32_t>(exces);
      exces = 0;
    }
  }
  UString r;
  for (size_t i = 0; i < AFragments.size(); ++i)
    r.append(AFragments[i].Str, 0, static_cast<size_t>(l[i]));
  return r;
}

// "GR&#" gives "GR" and "&#". Keeping the marker apart with a negative priority stops the assembly
// from cutting it, so NomUniqueSelon can still recognise it at the end of the name.
std::pair<TypeFragment, TypeFragment> DecouperMarqueur(UStringView APatron) {
  const UStringView m = MarqueurFinal(APatron);
  return {CreerFragment(UString(APatron.substr(0, APatron.size() - m.size())), 1, 3),
          CreerFragment(UString(m), -1, -1)};
}

UString CodeMatierePourNom(TBaseXiSco& ABase, uint32_t ANumeroMatiere) {
  const TypeMatiere* m = ABase.XiMatiere()->TrouverArticle(ANumeroMatiere);
  if (!m) return {};
  // The code is returned at its full length; the caller's fragment is what shortens it.
  if (!m->Code.empty()) return m->Code;
  return m->Libelle.substr(0, CLongueurLibelleCourt);
}

UString LibelleCourtMatiere(TBaseXiSco& ABase, uint32_t ANumeroMatiere) {
  const TypeMatiere* m = ABase.XiMatiere()->TrouverArticle(ANumeroMatiere);
  return m ? m->Libelle.substr(0, CLongueurLibelleCourt) : UString();
}

UString NomAutomatiquePartie(TBaseXiSco& ABase, uint32_t ANumeroClasse,
                             TypeGenreGenerationAutomatiquePartie AGenre, UStringView ATexteLibre,
                             bool ALibelleMatiere, uint32_t ANumeroMatiere) {
  const IParametresRessources& p = *ABase.ParametresRessources();
  // The three split kinds have their own class prefix setting and take their body from the suffix
  // setting; the other kinds use the standard ones.
  const bool dedoublement =
      AGenre == GAPDedoublement || AGenre == GAPFillesGarcons || AGenre == GAPDedoublementManuel;
  const bool avecClasse =
      dedoublement ? p.GetPrefixerPartiesDblAvecClasse() : p.GetPrefixerPartieAvecClasse();
  const TypeClasse* c = ABase.XiClasse()->TrouverArticle(ANumeroClasse);
  // An absent or unnamed class, or a disabled prefix, gives an empty fragment that adds nothing to
  // the name.
  const TypeFragment classe =
      avecClasse && c && !c->Nom.empty() ? CreerFragment(c->Nom, 2, 1) : CreerFragment({}, 0, -1);
  std::vector<TypeFragment> f{classe};
  // Must be called last for each kind: a marker counts only at the very end of the pattern.
  const auto ajouterPrefixe = [&f](UStringView APatron) {
    auto [corps, marqueur] = DecouperMarqueur(APatron);
    f.push_back(std::move(corps));
    f.push_back(std::move(marqueur));
  };
  switch (AGenre) {
    case GAPMatiere:
      if (p.GetPrefixerPartieAvecMatiere())
        f.push_back(CreerFragment(ALibelleMatiere ? LibelleCourtMatiere(ABase, ANumeroMatiere)
                                                  : CodeMatierePourNom(ABase, ANumeroMatiere),
                                  2, 2));
      ajouterPrefixe(p.GetPrefixePartieStd());
      break;
    case GAPDedoublement:
    case GAPFillesGarcons:
    case GAPDedoublementManuel:
      ajouterPrefixe(p.GetSuffixePartiesDbl());
      break;
    case GAPAutre:
    case GAPMalveroNonGAEV:
    case GAMalveroGAEV:
      // These kinds have no subject to look up, so the free text takes its place under the same
      // setting.
      if (p.GetPrefixerPartieAvecMatiere()) f.push_back(CreerFragment(UString(ATexteLibre), 2, 2));
      ajouterPrefixe(p.GetPrefixePartieStd());
      break;
    default:
      return {};
  }
  // The result fits: the cuttable fragments have distinct priorities, and their minima plus a
  // marker come to at most 2 + 2 + 1 + 2 = 7 units.
  return AssemblerFragments(CLongueurMaxNomPartie, f);
}

UString Desambiguiser(UString& ABase, int32_t ARang, bool ANombres, int32_t AMaximum) {
  // ABase is the caller's string, so the underscore added at rank 1 is still there at rank 2 and
  // must not be added again.
  if (ARang == 1) ABase += u'_';
  UString suffixe;
  if (ARang != -1) {
    if (ANombres) {
      const std::string s = std::to_string(ARang);
      suffixe.assign(s.begin(), s.end());
    } else {
      suffixe = UString(1, static_cast<char16_t>(64 + ARang));
    }
  }
  // Without this test a negative difference would become a huge size_t below, and the base would
  // not be cut at all.
  if (AMaximum < Longueur(suffixe)) throw ENommagePartie(CMessagePasDePlace);
  return ABase.substr(0, static_cast<size_t>(AMaximum - Longueur(suffixe))) + suffixe;
}

// Without a marker, "GROUPE" is tried first, then "GROUPE_1" and "GROUPE_2". With one, "GR&#"
// starts at "GR1" and goes on to "GR2" without an underscore, because rank 1 is already used. With
// a maximum of 12, "DEDOUBLEMENT" becomes "DEDOUBLEMEN1": the cut to 11 units also drops the
// underscore.
UString NomUniqueSelon(UStringView APatron, int32_t AMaximum, bool AMarqueurs, bool ACouperPremier,
                       const std::function<bool(const UString&)>& AExiste,
                       const std::function<void()>& ALeverEchec) {
  UString base;
  UString candidat;
  bool nombres = true;
  int32_t rang = 0;
  const UStringView m = AMarqueurs ? MarqueurFinal(APatron) : UStringView();
  if (AMarqueurs && APatron.empty()) {
    base = u"_";
    candidat = u"_1";
    rang = 1;
  } else if (!m.empty()) {
    nombres = m == CMarqueurNombre;
    base = UString(APatron.substr(0, APatron.size() - m.size()));
    candidat = base + (nombres ? u"1" : u"A");
    rang = 1;
  } else {
    base = UString(APatron);
    candidat = base;
  }
  if (ACouperPremier)
    candidat.resize(std::min(candidat.size(), static_cast<size_t>(std::max(AMaximum, 0))));
  while (AExiste(candidat)) {
    ++rang;
    if (rang > CRangMaxDesambiguisation) {
      ALeverEchec();
      throw ENommageRessource(CMessageGroupes);  // ALeverEchec must not return
    }
    candidat = Desambiguiser(base, rang, nombres, AMaximum);
  }
  return candidat;
}

// The first candidate is not cut here, so its length depends on the pattern given; only the later
// ones are held to the maximum.
UString NomPartieUnique(TBaseXiSco& ABase, UStringView APatron, uint32_t ANumeroPartition) {
  TXiPartieDeClasse* t = ABase.XiPartieDeClasse();
  return NomUniqueSelon(
      APatron, CLongueurMaxNomPartie, true, false,
      [t, ANumeroPartition](const UString& N) {
        return t->ChercherPartieParNom(ANumeroPartition, N) != 0;
      },
      [] { throw ENommagePartie(CMessageParties); });
}

// Markers are not interpreted for partitions: a pattern ending with "&#" keeps it as plain text.
UString NomPartitionUnique(TBaseXiSco& ABase, UStringView APatron, uint32_t ANumeroClasse) {
  TXiPartition* t = ABase.XiPartition();
  return NomUniqueSelon(
      APatron, CLongueurMaxNomPartition, false, true,
      [t, ANumeroClasse](const UString& N) {
        return t->ChercherPartitionParNom(ANumeroClasse, N) != 0;
      },
      [] { throw ENommageRessource(CMessageGroupes); });
}

UString NomGroupeUnique(TBaseXiSco& ABase, UStringView APatron) {
  TXiGroupe* t = ABase.XiGroupe();
  return NomUniqueSelon(
      APatron, CLongueurMaxNomGroupe, true, true,
      [t](const UString& N) {
        return t->ChercherParNomKIV(N) != 0 || t->ChercherParNomMALVERO(N) != 0;
      },
      [] { throw ENommageRessource(CMessageGroupes); });
}

// --- Group names.

UString TFactNomGroupes::InitialeCommune(const std::vector<UString>& ATextes) const {
  // Empty texts are ignored. "6A" and "6B" give "6"; "6A" and "5B" give the default, as does a
  // list with no usable text. The comparison is exact, so case matters.
  char16_t initiale = 0;
  bool trouvee = false;
  for (const UString& t : ATextes) {
    if (t.empty()) continue;
    if (!trouvee) {
      initiale = t[0];
      trouvee = true;
    } else if (t[0] != initiale) {
      return FChaineCommuneParDefaut;
    }
  }
  return trouvee ? UString(1, initiale) : FChaineCommuneParDefaut;
}

// Relies on the fields ProposerNomGroupe sets beforehand. When cuts are needed, the class goes
// first, then the class suffixes, the subject and the general suffix; the level and the markers
// are kept whole.
TypeFragment TFactNomGroupes::FragmentDuPatron(TEnumOptionsNomGroupe AElement,
                                               const std::vector<uint32_t>& AClasses) {
  TBaseXiSco& b = *FBase;
  switch (AElement) {
    case eongNiveau: {
      std::vector<UString> t;
      for (uint32_t c : AClasses)
        t.push_back(b.XiNiveau()->Article(b.XiClasse()->Article(c).NumeroNiveau).Libelle);
      return CreerFragment(InitialeCommune(t), 1, -1);
    }
    case eongClasse: {
      std::vector<UString> t;
      for (uint32_t c : AClasses) t.push_back(b.XiClasse()->Article(c).Nom);
      return CreerFragment(InitialeCommune(t), 2, 1);
    }
    case eongCodeMatiere:
      return CreerFragment(FSansMatiere ? UString() : FStrCodeMatiere, 2, 3);
    case eongSuff:
      return CreerFragment(b.ParametresRessources()->GetSuffixeNomGroupe(), 1, 4);
    case eongNumABC:
      return CreerFragment(CMarqueurLettre, -1, -1);
    case eongNum123:
      return CreerFragment(CMarqueurNombre, -1, -1);
    case eongNumParClasse: {
      std::vector<UString> t;
      for (uint32_t c : AClasses) t.push_back(b.XiClasse()->Article(c).SuffixePourGroupe);
      // Sorting makes the name independent of the order in which the resources were given.
      std::sort(t.begin(), t.end());
      UString s;
      for (const UString& x : t) s += x;
      return CreerFragment(std::move(s), 2, 2);
    }
    case eongVide:
    default:
      return CreerFragment({}, -1, -1);
  }
}

// A single class gives its own name, a single part its name with the class in front, and any other
// mix follows the configured pattern. The fields are working state for one call, so one factory
// must not serve two calls at once.
UString TFactNomGroupes::ProposerNomGroupe(TBaseXiSco& ABase,
                                           const TypeEnsemblesRessources& ARessources,
                                           UStringView AStrMatiere) {
  FBase = &ABase;
  FRessources = ARessources;
  const std::vector<uint32_t> classes = FRessources[TypeGenreRessource::Classe].GetItems();
  const std::vector<uint32_t> parties = FRessources[TypeGenreRessource::PartieDivision].GetItems();
  TXiClasse* xc = ABase.XiClasse();
  TXiPartieDeClasse* xp = ABase.XiPartieDeClasse();
  UString r;
  if (classes.size() == 1 && parties.empty()) {
    const TypeFragment f[] = {CreerFragment(xc->Article(classes[0]).Nom, 2, 1)};
    r = AssemblerFragments(CLongueurMaxNomGroupe, f);
  } else if (classes.empty() && parties.size() == 1) {
    const TypePartieDeClasse& p = xp->Article(parties[0]);
    const UString& nomClasse = xc->Article(p.NumeroClasse).Nom;
    int cmp = 0;
    // Avoids naming the class twice: "GR1" of class "6A" becomes "6A_GR1", while a part name that
    // already starts with the class name is kept.
    const bool prefixee =
        p.Nom.size() >= nomClasse.size() &&
        !ComparerTextesSansCasse(UStringView(p.Nom).substr(0, nomClasse.size()), nomClasse, cmp);
    r = p.Nom;
    if (!prefixee) {
      const TypeFragment f[] = {CreerFragment(nomClasse, 2, 1), CreerFragment(u"_", -1, -1),
                                CreerFragment(p.Nom, 2, 2)};
      r = AssemblerFragments(CLongueurMaxNomGroupe, f);
    }
  } else {
    FStrCodeMatiere = UString(AStrMatiere);
    FChaineCommuneParDefaut = Charger(RS_InitialeCommuneParDefaut).substr(0, 1);
    // The subject is left out when there is no class and no part of a kind other than
    // GAPDedoublement or GAPFillesGarcons. A single other part brings it back.
    FSansMatiere = classes.empty();
    std::vector<uint32_t> toutes = classes;
    for (uint32_t n : parties) {
      const TypePartieDeClasse& p = xp->Article(n);
      if (p.GenerationAutomatique != GAPDedoublement && p.GenerationAutomatique != GAPFillesGarcons)
        FSansMatiere = false;
      toutes.push_back(p.NumeroClasse);
    }
    std::vector<TypeFragment> f;
    const IParametresRessources* prm = ABase.ParametresRessources();
    for (int32_t i = 0; i < CNombreRangsNommageGroupe; ++i)
      f.push_back(
          FragmentDuPatron(prm->GetPaternNomGroupe(static_cast<TypeRangNommageGroupe>(i)), toutes));
    r = AssemblerFragments(CLongueurMaxNomGroupe, f);
  }
  if (r.empty()) r = u"_";
  // Upper-casing leaves the markers as they are, since they hold no letters.
  return MajusculesLocale(r);
}

TS_DECLARER_CLASSE_SERIALISABLE(ENommagePartie);

}  // namespace tessaron
