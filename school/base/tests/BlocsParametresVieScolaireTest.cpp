// The layouts of the pupil-absence, grading, exam, export, staging and
// scheduled-task blocks: each block written byte for byte and read back into
// another base, the older layouts at each threshold, the values handed to a
// registered converter, and truncated blocks failing their read.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "database/NetBase.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "school/base/ConvertisseursParametresAnciens.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ParametresBaseNebrix.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/model/settings/OptionsNebrix.h"

namespace tessaron {
namespace test_blocs_parametres_vie_scolaire {

using Octets = std::vector<uint8_t>;

// The namespace named after this file keeps these ordinary functions apart from helpers of the
// same name in other tests linked into the same program.
void Ajouter32(Octets& o, uint32_t v) {
  for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void AjouterReel(Octets& o, double v) {
  const auto b = std::bit_cast<uint64_t>(v);
  for (int i = 0; i < 8; ++i) o.push_back(static_cast<uint8_t>(b >> (8 * i)));
}
void AjouterTexte(Octets& o, const std::string& s) {
  Ajouter32(o, static_cast<uint32_t>(s.size()));
  o.insert(o.end(), s.begin(), s.end());
}
void AjouterCanary(Octets& o) {
  Ajouter32(o, 0xFFEFCDABu);
}
// Appends bytes as given, with no length in front; used for runs of flags, which take one byte
// each.
void AjouterOctets(Octets& o, std::initializer_list<uint8_t> v) {
  o.insert(o.end(), v);
}

// Gives the index that the block factory expects, or -1 for a tag that the table does not hold.
int32_t Rang(const char16_t* AEtiquette) {
  for (int32_t i = 0; i < CNombreBlocsParametresNebrix; ++i)
    if (UString(CBlocsParametresNebrix[i].Etiquette) == AEtiquette) return i;
  return -1;
}

// A school base and its stored base reading a file of AVersion (with the
// reading's dictionary of converters).
struct TCote {
  TBaseScoEssai Sco;
  IPtr<TNetBase> Base = Nouveau<TNetBase>(0, nullptr, 0, nullptr, nullptr);
  explicit TCote(const TypeVersion& AVersion) { Base->SetVersion(AVersion, true); }
};

// Holds the block for one scope and releases it through Detruire. Copies are deleted because two
// holders would release the same block twice.
struct TBloc {
  TNetParametresBase* Bloc;
  TBloc(TCote& ACote, const char16_t* AEtiquette)
      : Bloc(CreerBlocParametresNebrix(Rang(AEtiquette), ACote.Base.get(), &*ACote.Sco)) {}
  ~TBloc() { Bloc->Detruire(); }
  TBloc(const TBloc&) = delete;
  TBloc& operator=(const TBloc&) = delete;

  // The stream starts empty, so the result is this block alone, beginning with its tag.
  Octets Ecrire() const {
    TMemoryStream LFlux;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    Bloc->Ecrire(f.get());
    return LFlux.Octets();
  }
  // Gives the number of bytes the block did not consume. The tests expect 0, which also shows that
  // an older layout was recognised for what it is.
  int64_t Lire(const Octets& AOctets) const {
    TMemoryStream LFlux(AOctets);
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    Bloc->Lire(f.get());
    return LFlux.Restant();
  }
};

const TypeVersion KActuelle{24, 0, 5, 0};

// Strict, so the threshold belongs to the newer layout: version {21} already has what came with
// {21}, while {23, 9, 9} is still before {24}. The builders below take all their layout choices
// from this comparison.
bool Avant(const TypeVersion& AVersion, const TypeVersion& ASeuil) {
  return AVersion < ASeuil;
}

// ---------------------------------------------------------------------------
// Settings of distinct values and their bytes, in the layout of AVersion.

void ReglerAbs(TBaseXiSco* b) {
  // These values must stay in step with ChampsAbs at the current version. The numbers 15, 6, 9 and
  // 30 differ so that exchanged fields show up in the bytes.
  auto* p = b->ParametresAbsenceEleve();
  p->SetDemiJourneeBruteBulletin(true);
  p->SetReglementAbsenceAuto(false);
  p->SetPriseEnCompteCoursCalculDansDJ(true);
  p->SetSaisieAbsOuverteAutorisee(true);
  p->SetDureeRetardDefaut(15);
  p->SetAutorisationProfASupprimerAbsenceVS(true);
  p->SetSaisieAbsDElevesEnStageAutorise(true);
  p->SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(true);
  p->SetConvocationAutomatiqueSurAbsence(true);
  p->SetConvocationDossierVieScolaire(false);
  p->SetMesureAbsenteismeSelonNonJustifie(true);
  p->SetSeuilAlerteFamille(6);
  p->SetSeuilAlerteAcademie(9);
  p->SetReglerAdminAbsDElevesSortis(true);
  p->SetDureeDAlerteMemoEleve(30);
}

void ChampsAbs(Octets& o, const TypeVersion& v) {
  AjouterOctets(o, {1, 0});
  // Four numbers that the block no longer stores from version 24. An older file's values are
  // handed to a converter, as ValeursRemisesAuConvertisseur checks.
  if (Avant(v, {24})) Ajouter32(o, 11), Ajouter32(o, 12), Ajouter32(o, 13), Ajouter32(o, 14);
  AjouterOctets(o, {1, 1});
  Ajouter32(o, 15);
  o.push_back(1);
  if (!Avant(v, {21})) AjouterOctets(o, {1, 1});
  // The fields added by later versions come last, so each early return cuts the body where the
  // older file ended. The order of these tests must stay ascending.
  if (Avant(v, {22})) return;
  AjouterOctets(o, {1, 0, 1});
  Ajouter32(o, 6), Ajouter32(o, 9);
  if (Avant(v, {24})) return;
  o.push_back(1);
  Ajouter32(o, 30);
}

void ReglerNot(TBaseXiSco* b) {
  auto* p = b->ParametresNotation();
  p->SetGenreVorlankisParDefaut(TypeGenreVorlankis::SurUnNiveau);
  p->SetEcartVorlankisHaut(3);
  p->SetEcartVorlankisBas(4);
  p->SetNotationParDefaut(TypeGenreNotation::Semestrielle);
  p->SetAfficherMoyenneGenerale(true);
  p->SetResultatAfficherRegroupement(false);
  p->SetBaremeServiceNotation(20);
  // The sizes run from 100 upwards, one per kind. ChampsNot writes exactly seven of them, so the
  // byte comparison also ties the constant to 7.
  for (int32_t g = 0; g < CNombreGenresAppreciation; ++g)
    p->SetTailleMaxAppreciation(static_cast<TypeGenreAppreciation>(g), 100u + g);
  p->SetAfficherMoyenneAnnuelleDesServices(true);
  p->SetAfficherMoyenneGeneraleSuiviPluriannuel(false);
  p->SetAfficherAbbreviationNiveauDAcquisition(true);
  p->SetVerrouValidationsAnneesPrecedentes(true);
  p->SetVerrouValidationsAnneesEnCours(false);
  p->SetVerrouApresNbJours(12);
  p->SetGestionLPCSimplifie(true);
}

// AVerrou replaces the number of lock days so that one test can store 0 or -1. It has no effect
// before version 22, where the field does not exist.
void ChampsNot(Octets& o, const TypeVersion& v, int32_t AVerrou = 12) {
  Ajouter32(o, 1), Ajouter32(o, 3), Ajouter32(o, 4), Ajouter32(o, 2);
  AjouterOctets(o, {1, 0});
  Ajouter32(o, 20);
  // Each size has a canary on both sides, 12 bytes in all, so two canaries stand together between
  // neighbours.
  for (uint32_t g = 0; g < 7; ++g) AjouterCanary(o), Ajouter32(o, 100 + g), AjouterCanary(o);
  if (Avant(v, {21})) return;
  AjouterOctets(o, {1, 0, 1});
  if (Avant(v, {22})) return;
  AjouterOctets(o, {1, 0});
  Ajouter32(o, static_cast<uint32_t>(AVerrou));
  if (!Avant(v, {24})) o.push_back(1);
}

// Scheduled tasks: export i of each kind at 480 + 10 x kind + i minutes.
void ReglerPta(TBaseXiSco* b) {
  auto* p = b->ParametresTachesAuto();
  // The index is passed as a boolean, i == 1, which selects the second of the two exports. Their
  // hours differ by one minute, 480 and 481, so that a swap is visible.
  for (int32_t i = 0; i < 2; ++i) {
    TypeExportAutoMalVero m;
    m.Activer = true;
    m.TypeModif = 0x05;
    m.ExportOnSave = i == 1;
    m.ExportPourTousEtabs = true;
    m.HeureExport = 480u + i;
    m.HeureFixe = true;
    m.PeriodeExport = TypeDuree(0.5);
    m.Export2012 = false;
    p->SetParametresExportAutoMalVero(i == 1, m);
    TypeExportAutoSocleEnt s;
    s.Activer = true;
    s.TypeModif = 0x0A;
    s.HeureExport = 490u + i;
    s.PeriodeExport = TypeDuree(0.25);
    p->SetParametresExportAutoSocleEnt(i == 1, s);
  }
  TypeParametresLectureAutoKiV k;
  k.FrequenceDActivation = TypeFrequenceDActivation::FA_NHeure;
  k.HeureImport = 0.375;
  k.IntervalleDImport = 3;
  k.RepertoireDeLecture = u"/imp";
  // Consecutive days from 45000 make each date tell its own index: 45007 can only be the eighth.
  for (int32_t i = 0; i < CNombreDatesGenerationKiV; ++i)
    k.DateGenerationKiV[size_t(i)] = 45000 + i;
  k.MessagesDAlerte = 0x0102;
  k.DateTimeProchainImportAutoKiV = 45100.5;
  k.ImportAutomatiqueDe = TypeImportAutomatique::TI_QT;
  k.IgnorerGAEV = true;
  k.ForcerAffectationRessources = true;
  k.MisEnPause = true;
  p->SetParametresLectureAutoKiV(k);
  TypeInfoExportCasIdProduit c;
  c.RechercheParIdProduit = true;
  c.Destinataire = TypeDestExportCasIdProduit::DEIP_Kosmos;
  c.CodeRapprochement = u"RNE";
  c.UrlExport = u"https://x";
  c.ExportAutoActif = true;
  p->SetInfoExportCasIdProduit(c);
  // Export i has a period of 3 + i hours, stored as a fraction of a day, and a fixed hour when i
  // is even. The shortest is 3 hours, above the minimum of 2 that the read applies, so nothing is
  // altered on the way back.
  for (int32_t i = 0; i < CNombreExportsAutoICal; ++i) {
    TypeParametresExportAutoICal e;
    e.Activer = true;
    e.HeureFixe = i % 2 == 0;
    e.HeureExport = 700u + i;
    e.PeriodeExport = TypeDuree((3.0 + i) / 24);
    p->SetParametresExportAutoICal(static_cast<TypeExportAutoICal>(i), e);
  }
}

// AHeuresICal0: the period stored for the first iCalendar export.
void ChampsPta(Octets& o, const TypeVersion& v, double AHeuresICal0 = 3) {
  for (uint32_t i = 0; i < 2; ++i) {
    o.push_back(1), Ajouter32(o, 0x05), o.push_back(i == 1), o.push_back(1);
    Ajouter32(o, 480 + i), o.push_back(1), AjouterReel(o, 0.5);
    // An added field sits inside the record, before its canary, and not at the end of the block. A
    // reader that overlooks the version goes wrong at the first record.
    if (!Avant(v, {24})) o.push_back(0);
    AjouterCanary(o);
  }
  // Sections that files before version 24 hold and the current block does not. Their contents are
  // arbitrary; texts of one, two and zero characters make sure that they are passed over by their
  // stored length.
  if (Avant(v, {24})) {
    for (int k = 0; k < 2; ++k) {
      o.push_back(1), Ajouter32(o, 1), AjouterTexte(o, "x"), Ajouter32(o, 2), AjouterReel(o, 3);
      AjouterCanary(o);
    }
    for (int k = 0; k < 2; ++k) {
      o.push_back(0), Ajouter32(o, 1), Ajouter32(o, 2), AjouterTexte(o, "yy"), Ajouter32(o, 3);
      AjouterCanary(o);
    }
    if (!Avant(v, {20})) {
      o.push_back(1), Ajouter32(o, 1), AjouterTexte(o, ""), Ajouter32(o, 2), AjouterReel(o, 3);
      AjouterCanary(o);
      o.push_back(1), AjouterReel(o, 1), Ajouter32(o, 2), AjouterTexte(o, "z"), AjouterReel(o, 4);
      AjouterOctets(o, {0, 1, 0});
      AjouterCanary(o);
    }
  }
  // The section is present from version 23, and earlier when the version cut to three parts
  // reaches 16.0.2. Among the versions used by the tests only {16, 0, 1} lacks it, and the loop
  // below then makes no turn.
  const bool LSocle = !Avant(v, {23}) || TypeVersion(v, 3) >= TypeVersion{16, 0, 2};
  for (uint32_t i = 0; LSocle && i < 2; ++i) {
    // The zero flags are fields that ReglerPta leaves untouched, so this also checks that their
    // defaults are written as false.
    o.push_back(1), Ajouter32(o, 0x0A), o.push_back(0), o.push_back(0);
    Ajouter32(o, 490 + i), o.push_back(0), AjouterReel(o, 0.25);
    if (Avant(v, {23})) Ajouter32(o, 7 + i);  // the workspace partner
    AjouterCanary(o);
  }
  if (!Avant(v, {20})) {
    const bool LAvant21 = Avant(v, {21}), LAvant23 = Avant(v, {23}), LAvant24 = Avant(v, {24});
    AjouterCanary(o);
    Ajouter32(o, 2), AjouterReel(o, 0.375), Ajouter32(o, 3), AjouterTexte(o, "/imp");
    // The table of dates grew with the versions: seven before 21, eight before 23 and nine since.
    // The texts and numbers around it do not move, so a wrong count shifts everything after it.
    const int LDates = LAvant21 ? 7 : LAvant23 ? 8 : 9;
    for (int i = 0; i < LDates; ++i) AjouterReel(o, 45000 + i);
    Ajouter32(o, 0x0102), AjouterReel(o, 45100.5), Ajouter32(o, 1);
    // These flags arrived one at a time, at 21, 23 and 24, and each was added after the previous
    // one.
    if (!LAvant21) {
      o.push_back(1);
      if (!LAvant23) o.push_back(1);
      if (!LAvant24) o.push_back(1);
    }
    AjouterCanary(o);
  }
  // Written at every version, even when the sections of this part are absent. From version 20 it
  // directly follows the canary that closes the automatic import.
  AjouterCanary(o);
  if (Avant(v, {21})) return;
  o.push_back(1), o.push_back(1), AjouterTexte(o, "RNE"), AjouterTexte(o, "https://x");
  o.push_back(1);
  AjouterCanary(o);
  if (Avant(v, {22})) return;
  // The order differs from that of the record's setters: the fixed-hour flag comes after the hour,
  // and the zero before it is a field left at its default. The period is given in hours and
  // divided by 24.
  for (uint32_t i = 0; i < 5; ++i) {
    o.push_back(1), o.push_back(0), Ajouter32(o, 700 + i), o.push_back(i % 2 == 0);
    AjouterReel(o, (i == 0 ? AHeuresICal0 : 3.0 + i) / 24);
  }
  AjouterCanary(o);
}

// Regler and Champs describe the same settings twice, as calls and as bytes; at the current
// version they must agree exactly.
struct CasBloc {
  const char16_t* Etiquette;
  std::function<void(TBaseXiSco*)> Regler;
  std::function<void(Octets&, const TypeVersion&)> Champs;
};

// NOT and PTA are wrapped in lambdas because a default argument is not part of a function's type
// and would be lost in std::function. ABS stays first, since one test takes it by index 0.
std::vector<CasBloc> CasBlocs() {
  return {
      {u"ABS", ReglerAbs, ChampsAbs},
      {u"NOT", ReglerNot, [](Octets& o, const TypeVersion& v) { ChampsNot(o, v); }},
      {u"BRE",
       [](TBaseXiSco* b) {
         auto* p = b->ParametresBrevet();
         p->SetArrondiGeneral(2);
         p->SetSeuilAffectationMaitrise(TParametresBrevet::Aff_Auto_MaitriseA2, 300);
         p->SetSeuilAffectationMaitrise(TParametresBrevet::Aff_Auto_Avis, 400);
         p->SetMasquerMatiereHistoireDesArts(true);
         p->SetModeCalculEPSBrevet(1);
       },
       [](Octets& o, const TypeVersion& v) {
         // The two thresholds, 300 and 400, stand between canaries. From version 24 one more
         // canary introduces the calculation mode, so the older block ends right after the flag.
         Ajouter32(o, 2), AjouterCanary(o), Ajouter32(o, 300), Ajouter32(o, 400), AjouterCanary(o);
         o.push_back(1);
         if (!Avant(v, {24})) AjouterCanary(o), Ajouter32(o, 1);
       }},
      {u"EXP",
       [](TBaseXiSco* b) {
         b->ParametresExportNotanet()->SetOptionExportMMNonCalculees(ExportSouple);
         b->ParametresExportNotanet()->SetOptionExportMMFacultative(true);
       },
       [](Octets& o, const TypeVersion&) { Ajouter32(o, 2), o.push_back(1); }},
      {u"PGEP",
       [](TBaseXiSco* b) {
         b->ParametresGEP()->SetConformiteMEFSDepuisGEP(true);
         b->ParametresGEP()->SetNumeroServiceGEPAGenerer(77);
         b->ParametresGEP()->SetBaseCreeeAPartirDePROECO(false);
       },
       [](Octets& o, const TypeVersion& v) {
         o.push_back(1), Ajouter32(o, 77), o.push_back(0);
         // A last word that only files before version 22 hold. It must be consumed without
         // touching the settings.
         if (Avant(v, {22})) Ajouter32(o, 0xDEADBEEFu);
       }},
      {u"PTA", ReglerPta, [](Octets& o, const TypeVersion& v) { ChampsPta(o, v); }},
  };
}

// Puts the tag in front of the body, giving the whole block as a file of version v would hold it.
Octets Bloc(const CasBloc& c, const TypeVersion& v) {
  Octets o;
  AjouterTexte(o, VersUtf8(c.Etiquette));
  c.Champs(o, v);
  return o;
}

// Checks the written bytes against the hand-built layout first and then the round trip. A fault
// shared by the writing and the reading would pass the second check but not the first.
TEST(BlocsParametresVieScolaire, OctetsEcritsEtRelusDansUneAutreBase) {
  for (const CasBloc& c : CasBlocs()) {
    SCOPED_TRACE(VersUtf8(c.Etiquette));
    TCote w(KActuelle);
    c.Regler(&*w.Sco);
    TBloc bw(w, c.Etiquette);
    const Octets LEcrits = bw.Ecrire();
    EXPECT_EQ(LEcrits, Bloc(c, KActuelle));

    TCote r(KActuelle);
    TBloc br(r, c.Etiquette);
    // Shows that the fresh base really differs, so that the equality after the read is the work of
    // the read.
    EXPECT_NE(br.Ecrire(), LEcrits);
    EXPECT_EQ(br.Lire(LEcrits), 0);
    EXPECT_EQ(br.Ecrire(), LEcrits);
  }
}

// Every older layout at each threshold reads to its last byte, and one byte
// less fails.
TEST(BlocsParametresVieScolaire, AnciennesDispositionsLuesJusquAuBout) {
  // The list takes the thresholds themselves, versions between them such as {21, 5} and {23, 9,
  // 9}, and {20} beside {20, 0, 0, 0}, two spellings for which these layouts are the same.
  const TypeVersion LVersions[] = {{16, 0, 1}, {19}, {20}, {20, 0, 0, 0}, {21},
                                   {21, 5},    {22}, {23}, {23, 9, 9},    {24}};
  for (const CasBloc& c : CasBlocs())
    for (const TypeVersion& v : LVersions) {
      SCOPED_TRACE(VersUtf8(c.Etiquette) + " " + testing::PrintToString(v.Numeros));
      const Octets o = Bloc(c, v);
      TCote r(v);
      TBloc b(r, c.Etiquette);
      EXPECT_EQ(b.Lire(o), 0);
      TCote t(v);
      TBloc bt(t, c.Etiquette);
      // A block holds at least its tag, so end() - 1 is valid. The shortened copy is read into a
      // separate base, away from the values of the complete read.
      EXPECT_ANY_THROW(bt.Lire(Octets(o.begin(), o.end() - 1)));
    }
}

TEST(BlocsParametresVieScolaire, AbsencesAnciennes) {
  struct Cas {
    TypeVersion Version;
    bool EnStage;
    int32_t SeuilFamille, SeuilAcademie;
    bool ReglerSortis;
    int32_t MemoEleve;
  };
  // The set before the read holds 5, 5, true and 8.
  const Cas LCas[] = {{{20}, false, 3, 4, true, 8},
                      {{21}, true, 3, 4, true, 8},
                      {{22}, true, 6, 9, false, 8},
                      {{24}, true, 6, 9, true, 30}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::PrintToString(c.Version.Numeros));
    TCote r(c.Version);
    auto* p = r.Sco->ParametresAbsenceEleve();
    // Known values set beforehand, so that a field left alone can be told from one that the read
    // overwrites.
    p->SetSaisieAbsDElevesEnStageAutorise(false);
    p->SetSeuilAlerteFamille(5);
    p->SetSeuilAlerteAcademie(5);
    p->SetReglerAdminAbsDElevesSortis(true);
    p->SetDureeDAlerteMemoEleve(8);
    TBloc b(r, u"ABS");
    Octets o;
    AjouterTexte(o, "ABS");
    ChampsAbs(o, c.Version);
    EXPECT_EQ(b.Lire(o), 0);
    EXPECT_EQ(p->GetDureeRetardDefaut(), 15u);
    EXPECT_TRUE(p->GetAutorisationProfASupprimerAbsenceVS());
    EXPECT_EQ(p->GetSaisieAbsDElevesEnStageAutorise(), c.EnStage);
    EXPECT_EQ(p->GetSeuilAlerteFamille(), c.SeuilFamille);
    EXPECT_EQ(p->GetSeuilAlerteAcademie(), c.SeuilAcademie);
    EXPECT_EQ(p->GetReglerAdminAbsDElevesSortis(), c.ReglerSortis);
    EXPECT_EQ(p->GetDureeDAlerteMemoEleve(), c.MemoEleve);
  }
}

// A converter of the tests' own that keeps what the blocks hand it.
class TConvertisseurBlocsVieScolaireEssai : public TObjetInterfacable,
                                            public virtual IConvertisseurPostLecture,
                                            public virtual IValeursAbsenceEleveAvant24,
                                            public virtual IValeursTachesAutoAvant23 {
 public:
  TS_CLASSE(TConvertisseurBlocsVieScolaireEssai, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture, IValeursAbsenceEleveAvant24, IValeursTachesAutoAvant23)
  TConvertisseurBlocsVieScolaireEssai() : TObjetInterfacable(true) {}
  // Reports no error and changes nothing; the tests look only at what the setters received.
  void Convertir(IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
  void SetModelesMotifs(const std::array<uint32_t, 4>& ANumeros) override { Modeles = ANumeros; }
  // Packs index and value into one number so that both can be checked together, in the order
  // received: partner 7 at index 0 gives 7, and partner 8 at index 1 gives 108.
  void SetPartenaireSocleEnt(int32_t AIndice, uint32_t APartenaire) override {
    Partenaires.push_back(AIndice * 100 + APartenaire);
  }
  std::array<uint32_t, 4> Modeles{};
  std::vector<uint32_t> Partenaires;
};

TEST(BlocsParametresVieScolaire, ValeursRemisesAuConvertisseur) {
  struct Cas {
    TypeVersion Version;
    std::array<uint32_t, 4> Modeles;
    std::vector<uint32_t> Partenaires;
  };
  // At {16, 0, 1} the section with the partners is absent, at {22} both are handed over, and from
  // {23} they are no longer stored. At {24} the four numbers are gone too and the array keeps its
  // zeros.
  const Cas LCas[] = {{{16, 0, 1}, {11, 12, 13, 14}, {}},
                      {{22}, {11, 12, 13, 14}, {7, 108}},
                      {{23}, {11, 12, 13, 14}, {}},
                      {{24}, {0, 0, 0, 0}, {}}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::PrintToString(c.Version.Numeros));
    TCote r(c.Version);
    auto LAbs = Nouveau<TConvertisseurBlocsVieScolaireEssai>();
    auto LPta = Nouveau<TConvertisseurBlocsVieScolaireEssai>();
    // Registered before the read, because the block hands its old values over while reading. Two
    // separate objects are used so that a value sent to the wrong converter would be seen.
    r.Base->GetConvertisseurs()->AjouterConvertisseur(u"C_Cvt_ParametresAbsenceEleveAvant24",
                                                      IPtr<IInterface>(LAbs));
    r.Base->GetConvertisseurs()->AjouterConvertisseur(u"ConvertirParametresTachesAutoAvant23",
                                                      IPtr<IInterface>(LPta));
    for (const CasBloc& b : CasBlocs()) {
      if (UString(b.Etiquette) == u"ABS" || UString(b.Etiquette) == u"PTA") {
        EXPECT_EQ(TBloc(r, b.Etiquette).Lire(Bloc(b, c.Version)), 0);
      }
    }
    EXPECT_EQ(LAbs->Modeles, c.Modeles);
    EXPECT_EQ(LPta->Partenaires, c.Partenaires);
  }
  // Without a converter of the tests, the block registers its own and hands
  // it the values.
  TCote r({22});
  // Index 0 is the ABS block, so this line depends on the order of CasBlocs.
  EXPECT_EQ(TBloc(r, u"ABS").Lire(Bloc(CasBlocs()[0], {22})), 0);
  auto* c = dynamic_cast<TConvertisseurParametresAbsenceEleveAvant24*>(
      r.Base->GetConvertisseurs()->Get(CNomConvertisseurAbsenceEleveAvant24).get());
  // The cast gives null for an object of another type, and the assertion stops the test before the
  // pointer is used.
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetModelesMotifs(), (std::array<uint32_t, 4>{11, 12, 13, 14}));
}

// With the option off the block writes 1 although the setting is false; with it on, the stored
// byte follows the setting. What is written can therefore differ from what the base holds.
TEST(BlocsParametresVieScolaire, AbsencesEnStageEcritesSelonOption) {
  for (bool LOption : {false, true}) {
    SCOPED_TRACE(LOption);
    TypeOptionsNebrix o = OptionsNebrix();
    o.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences = LOption;
    TOptionsNebrixTemporaires LOptions(o);
    TCote w(KActuelle);
    ReglerAbs(&*w.Sco);
    w.Sco->ParametresAbsenceEleve()->SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(false);
    const Octets e = TBloc(w, u"ABS").Ecrire();
    // After the tag (7 bytes), four bytes, 32 bits and two bytes.
    EXPECT_EQ(e[7 + 10], LOption ? 0 : 1);
  }
}

// From version 24 a stored 0 is read as 1, while {22} and {23, 9} keep their 0. Only zero is
// replaced: 5 and even -1 come through unchanged.
TEST(BlocsParametresVieScolaire, VerrouNotationZeroLuUnDansUnFichierActuel) {
  struct Cas {
    TypeVersion Version;
    int32_t Stocke, Lu;
  };
  const Cas LCas[] = {{KActuelle, 0, 1}, {{24}, 0, 1},      {{22}, 0, 0},
                      {{23, 9}, 0, 0},   {KActuelle, 5, 5}, {KActuelle, -1, -1}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::PrintToString(c.Version.Numeros) + " " + std::to_string(c.Stocke));
    Octets o;
    AjouterTexte(o, "NOT");
    ChampsNot(o, c.Version, c.Stocke);
    TCote r(c.Version);
    // A value found in none of the cases, so that a read which skipped the field would be noticed.
    r.Sco->ParametresNotation()->SetVerrouApresNbJours(40);
    TBloc b(r, u"NOT");
    EXPECT_EQ(b.Lire(o), 0);
    EXPECT_EQ(r.Sco->ParametresNotation()->GetVerrouApresNbJours(), c.Lu);
  }
}

TEST(BlocsParametresVieScolaire, TachesAutoSelonVersion) {
  const TypeVersion LVersions[] = {{16, 0, 1}, {19}, {20}, {21}, {22}, {23}, {24}};
  // A base into which nothing is read. It supplies the expected value of a field that the file's
  // version does not hold, and it must outlive LDefauts, which refers into it.
  TBaseScoEssai d;
  const TParametresTachesAuto& LDefauts = *d->ParametresTachesAuto();
  for (const TypeVersion& v : LVersions) {
    SCOPED_TRACE(testing::PrintToString(v.Numeros));
    Octets o;
    AjouterTexte(o, "PTA");
    ChampsPta(o, v);
    TCote r(v);
    TBloc b(r, u"PTA");
    // Stops this version at once on a remainder, since the checks below would then compare shifted
    // values.
    ASSERT_EQ(b.Lire(o), 0);
    const TParametresTachesAuto& p = *r.Sco->ParametresTachesAuto();
    const auto& m = p.GetParametresExportAutoMalVero(true);
    EXPECT_EQ(m.HeureExport, 481u);
    // The field is stored only from version 24, where the block holds false; an older file gives
    // true.
    EXPECT_EQ(m.Export2012, Avant(v, {24}));
    EXPECT_EQ(
        p.GetParametresExportAutoSocleEnt(true).HeureExport,
        Avant(v, {16, 0, 2}) ? LDefauts.GetParametresExportAutoSocleEnt(true).HeureExport : 491u);
    const auto& k = p.GetParametresLectureAutoKiV();
    const auto& kd = LDefauts.GetParametresLectureAutoKiV();
    EXPECT_EQ(k.RepertoireDeLecture, Avant(v, {20}) ? kd.RepertoireDeLecture : u"/imp");
    // Indexes 6, 7 and 8 are the last dates of the three table lengths, so each line checks one
    // threshold and that the missing entries keep their defaults.
    EXPECT_EQ(k.DateGenerationKiV[6], Avant(v, {20}) ? kd.DateGenerationKiV[6] : 45006);
    EXPECT_EQ(k.DateGenerationKiV[7], Avant(v, {21}) ? kd.DateGenerationKiV[7] : 45007);
    EXPECT_EQ(k.DateGenerationKiV[8], Avant(v, {23}) ? kd.DateGenerationKiV[8] : 45008);
    // There are three outcomes: the default before version 20, 0 for 20 to 23 although the file
    // holds 0x0102, and the stored value from 24. The older value is consumed but not taken over.
    EXPECT_EQ(k.MessagesDAlerte, Avant(v, {20}) ? kd.MessagesDAlerte : Avant(v, {24}) ? 0 : 0x0102);
    EXPECT_EQ(k.ImportAutomatiqueDe,
              Avant(v, {20}) ? kd.ImportAutomatiqueDe : TypeImportAutomatique::TI_QT);
    EXPECT_EQ(k.IgnorerGAEV, Avant(v, {21}) ? kd.IgnorerGAEV : true);
    EXPECT_EQ(k.ForcerAffectationRessources, !Avant(v, {23}));
    EXPECT_EQ(k.MisEnPause, !Avant(v, {24}));
    EXPECT_EQ(p.GetInfoExportCasIdProduit().UrlExport,
              Avant(v, {21}) ? LDefauts.GetInfoExportCasIdProduit().UrlExport : u"https://x");
    // This is the export of rank 4, the last of the five, so its hour is 700 + 4 = 704. Reaching
    // it shows that the four before it were read with the right width.
    const auto LTeleEleve = TypeExportAutoICal::teiCal_Salle;
    EXPECT_EQ(p.GetParametresExportAutoICal(LTeleEleve).HeureExport,
              Avant(v, {22}) ? LDefauts.GetParametresExportAutoICal(LTeleEleve).HeureExport : 704u);
  }
}

TEST(BlocsParametresVieScolaire, PeriodeICalMinimaleDeDeuxHeures) {
  struct Cas {
    double Stockees, Lues;
  };
  // A stored period below two hours is raised to two: 0, 1 and 1.99 all give 2. The limit itself
  // and longer periods are kept.
  const Cas LCas[] = {{1, 2}, {0, 2}, {1.99, 2}, {2, 2}, {5, 5}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Stockees);
    Octets o;
    AjouterTexte(o, "PTA");
    ChampsPta(o, KActuelle, c.Stockees);
    TCote r(KActuelle);
    TBloc b(r, u"PTA");
    EXPECT_EQ(b.Lire(o), 0);
    const double LLues =
        static_cast<double>(r.Sco->ParametresTachesAuto()
                                ->GetParametresExportAutoICal(TypeExportAutoICal::teiCal_Prof)
                                .PeriodeExport);
    // Dividing by 24 and multiplying again is not exact in binary, hence a tolerance instead of
    // equality.
    EXPECT_NEAR(LLues * 24, c.Lues, 1e-9);
  }
}

TEST(BlocsParametresVieScolaire, CanaryFausseEchoue) {
  const Octets LCanary = {0xAB, 0xCD, 0xEF, 0xFF};
  for (const CasBloc& c : CasBlocs()) {
    Octets o = Bloc(c, KActuelle);
    // Finds the first canary by its bytes, so the test needs no offset for each layout. At the
    // current version NOT, BRE and PTA have one; ABS, EXP and PGEP have none and are skipped.
    const auto LPremiere = std::search(o.begin(), o.end(), LCanary.begin(), LCanary.end());
    if (LPremiere == o.end()) continue;  // a layout without canaries
    SCOPED_TRACE(VersUtf8(c.Etiquette));
    *LPremiere = 0xAC;
    // Only one byte of the canary is wrong and the length is unchanged, so the exception can come
    // only from the comparison of the marker and not from the end of the stream.
    TCote r(KActuelle);
    TBloc b(r, c.Etiquette);
    EXPECT_THROW(b.Lire(o), EExceptionLectureFichier);
  }
}

}  // namespace test_blocs_parametres_vie_scolaire
}  // namespace tessaron
