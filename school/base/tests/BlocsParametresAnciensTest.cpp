// The layouts of "PROP", "PCF", "MON" and "PID": each current block written
// byte for byte and read back into another base; the older layouts built by
// hand at each threshold; counts and bitmaps that do not fit the bytes
// failing the read; the converters the older configuration registers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "database/DictionnaireConvertisseurs.h"
#include "database/DisqueVolumeInformations.h"
#include "database/NetBase.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/systeme/Image.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/CarteIdentiteSco.h"
#include "school/base/ConvertisseursParametresAnciens.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ParametresBaseNebrix.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_Signature.h"
#include "school/model/settings/HorlogeModele.h"

namespace tessaron {
namespace test_blocs_parametres_anciens {

using Octets = std::vector<uint8_t>;

// Lowest byte first, whatever the machine: 600 is 0x258 and gives 58 02 00 00.
void Ajouter32(Octets& o, uint32_t v) {
  for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Ajouter64(Octets& o, uint64_t v) {
  for (int i = 0; i < 8; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Copies the bits of the double into an integer and writes those, so the bytes are the stored
// representation with no conversion or rounding.
void AjouterReel(Octets& o, double r) {
  uint64_t v = 0;
  std::memcpy(&v, &r, 8);
  Ajouter64(o, v);
}
// Comes out as AB CD EF FF, the sequence that ConfigurationAncienneCanaryDecale searches for.
void AjouterCanary(Octets& o) {
  Ajouter32(o, 0xFFEFCDABu);
}
// A 32-bit count of bytes, then the bytes with no terminator: "PCF" takes 4 + 3 = 7 bytes. The
// count is of UTF-8 bytes, not of characters.
void AjouterTexte(Octets& o, const std::string& s) {
  Ajouter32(o, static_cast<uint32_t>(s.size()));
  o.insert(o.end(), s.begin(), s.end());
}
// Same form as a text, for raw contents. An empty vector leaves just a zero count.
void AjouterOctets(Octets& o, const Octets& b) {
  Ajouter32(o, static_cast<uint32_t>(b.size()));
  o.insert(o.end(), b.begin(), b.end());
}

// A school base and its stored base at a file version (read as a converting
// read: the base holds a dictionary of converters).
struct TCote {
  TBaseScoEssai Sco;
  IPtr<TNetBase> Base = Nouveau<TNetBase>(0, nullptr, 0, nullptr, nullptr);
  // The version given here selects the layout that a block reads. The product defaults to
  // PCV_NEBRIX; tests whose result depends on it pass another one.
  explicit TCote(const TypeVersion& AVersion, TypeProduitCorvalis AProduit = PCV_NEBRIX) {
    Base->SetProduit(AProduit);
    Base->SetVersion(AVersion, true);
  }
};

// Linear search of the block table by label, giving -1 when none matches. TBloc passes the result
// straight on, so the label has to be one of the table's.
int32_t Rang(const char16_t* AEtiquette) {
  for (int32_t i = 0; i < CNombreBlocsParametresNebrix; ++i)
    if (UString(CBlocsParametresNebrix[i].Etiquette) == AEtiquette) return i;
  return -1;
}

// Owns one block created over the two bases of a TCote and destroys it with Detruire. The block
// receives raw pointers to both bases, so declare the TCote before the TBloc, as the tests do, to
// have it destroyed after.
struct TBloc {
  TNetParametresBase* Bloc;
  TBloc(TCote& ACote, const char16_t* AEtiquette)
      : Bloc(CreerBlocParametresNebrix(Rang(AEtiquette), ACote.Base.get(), &*ACote.Sco)) {}
  ~TBloc() { Bloc->Detruire(); }
  TBloc(const TBloc&) = delete;
  TBloc& operator=(const TBloc&) = delete;

  // Each call writes into a fresh stream, so two results can be compared directly. The bytes begin
  // with the block's label.
  Octets Ecrire() const {
    TMemoryStream LFlux;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    Bloc->Ecrire(f.get());
    return LFlux.Octets();
  }
  // Reads AOctets; the bytes left unread.
  int64_t Lire(const Octets& AOctets) const {
    // A result of 0 means the block consumed exactly the layout it was given; a positive one means
    // that it stopped before the end of the bytes.
    TMemoryStream LFlux(AOctets);
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    Bloc->Lire(f.get());
    return LFlux.Restant();
  }
};

// ---------------------------------------------------------------------------
// "PCF": one set of distinct values, and its bytes in the layout of a version.

void ReglerPcf(TBaseXiSco* b) {
  // These values are repeated by hand in ChampsPcf, in stored form and order. Changing one here
  // means changing its bytes there.
  auto* p = b->ParametresConfiguration();
  p->SetAfficherSequences(true);
  p->SetDisciplineProfesseurAffichee(false);
  p->SetCommentaireBase(u"Note");
  p->SetClotureAutomatiqueVerrouSemaines(true);
  TypeDomaine d;
  // Weeks 3 and 5 set bits 3 and 5 of the domain: 8 + 32 = 40, the 0x28 that the layout writes on
  // 64 bits.
  d.AjouterSemaine(3);
  d.AjouterSemaine(5);
  p->SetDomaineVerrouSemaines(d);
  p->SetFichierRacineHTML(u"index.html");
  p->SetNomFichierDOS(true);
  p->SetCompresserFichierDeNotes(false);
  p->SetTailleMaxDocJointEtablissement(77);
  p->SetNumeroCourrier(12345);
  p->SetGestionEntrepriseActive(true);
  p->SetGestionENTActive(false);
  p->SetGestionAppelsNonFaits(true);
  p->SetActivationGestionDemiPension(RepasMidi, false);
  p->SetActivationGestionDemiPension(RepasSoir, true);
  // True for 0, 3, 6 and 9; the layout writes its eleven bytes from the same formula, so a shift
  // by one place shows.
  for (int32_t i = 0; i < KNombreGenresServiceParDefaut; ++i)
    p->SetParametresServiceParDefaut(static_cast<TypeGenreServiceParDefaut>(i), i % 3 == 0);
  p->SetVerrouillerCDTVises(true);
  p->SetSemainesCalendaires(false);
  p->SetGestionB2I(true);
  p->SetGestionECTS(true);
  p->SetMiseAJourBrevet(true);
  p->SetTailleMinMotDePasse(9);
  p->SetGestionGAEVDansMalvero(true);
  p->SetGestionAffectationRessourcesDansKIV(true);
  p->SetDateEffetMinimum(TDateTime{45000.5});
  p->SetModeCalculECTS(ECTSSeuil);
  p->SetOptionsGenerationMotDePasse(TMethodesOptionsGenerationMotDePasse::CardinalEnEnsemble(5));
  p->SetOptionsMaquetteLivretScolaireStandard(
      TMethodesOptionsMaquetteLivretScolaireStandard::CardinalEnEnsemble(2));
  p->SetOptionsMaquetteLivretScolaireOfficiel(
      TMethodesOptionsMaquetteLivretScolaireOfficiel::CardinalEnEnsemble(1));
}

// The layouts, by the version of the file (see the block's class); AByte is
// the leading byte of the layouts before [24], K stores AKDrapeau and 600.
Octets ChampsPcf(const TypeVersion& v, bool AByte = true, bool AKDrapeau = true) {
  // Each flag marks a threshold where the layout changes. At {23, 0, 0, 0} only LAvant24 holds.
  // {24} is no longer before [24] but still before [24, 0, 5], so it gets the newest fields
  // together with the block that [24, 0, 5] drops.
  const bool LAvant21 = v < TypeVersion{21}, LAvant22 = v < TypeVersion{22},
             LAvant23 = v < TypeVersion{23}, LAvant24 = v < TypeVersion{24},
             LCourant = !(v < TypeVersion{24, 0, 5});
  Octets o;
  if (LAvant24) o.push_back(AByte ? 1 : 0);
  // Two 32-bit values present before [22]. No test reads them back; they are there to be stepped
  // over, and a read that ignored them would misplace what follows.
  if (LAvant22) Ajouter32(o, 0xAAAA), Ajouter32(o, 0xBBBB);
  o.push_back(1), o.push_back(0);
  AjouterTexte(o, "Note");
  o.push_back(1);
  Ajouter64(o, 0x28);
  AjouterTexte(o, "index.html");
  o.push_back(1), o.push_back(0);
  if (LAvant23) o.push_back(7);
  Ajouter32(o, 77);
  // Before [23] a group stands between two canaries: one real, then twice a byte and two reals,
  // which makes 8 + 2 × 17 = 42 bytes to consume.
  if (LAvant23) {
    AjouterCanary(o);
    AjouterReel(o, 1.5);
    for (int i = 0; i < 2; ++i) o.push_back(1), AjouterReel(o, 2.5), AjouterReel(o, 3.5);
    AjouterCanary(o);
  }
  Ajouter32(o, 12345);
  o.push_back(1), o.push_back(0), o.push_back(1);
  // Midday and evening flags between their own canaries. The canary that follows opens the next
  // group, which is why two stand side by side.
  AjouterCanary(o), o.push_back(0), o.push_back(1), AjouterCanary(o);
  AjouterCanary(o);
  // The defaults of the service kinds, matching the i % 3 pattern set in ReglerPcf.
  for (int i = 0; i < 11; ++i) o.push_back(i % 3 == 0 ? 1 : 0);
  AjouterCanary(o);
  // Stored up to [24, 0, 5], excluded: a flag and the value 600, which the converter test expects
  // to find again for the versions before [24].
  if (!LCourant)
    AjouterCanary(o), o.push_back(AKDrapeau ? 1 : 0), Ajouter32(o, 600), AjouterCanary(o);
  o.push_back(1), o.push_back(0);
  // The layouts grew at their end, so each older one simply stops here or at one of the returns
  // below.
  if (LAvant21) return o;
  o.push_back(1), o.push_back(1),
      o.push_back(1);  // B2I, ECTS, then the update flag (a byte before [24])
  if (LAvant22) return o;
  Ajouter32(o, 9);
  if (LAvant23) return o;
  // A byte that exists from [23] and is gone at [24], in the middle of fields that both layouts
  // share.
  if (LAvant24) o.push_back(5);
  o.push_back(1);
  if (LAvant24) return o;
  o.push_back(1);
  AjouterReel(o, 45000.5);
  // The 1 is the stored form of ECTSSeuil; the three words after it are the option sets 5, 2 and 1
  // given in ReglerPcf.
  Ajouter32(o, 1);
  Ajouter32(o, 5), Ajouter32(o, 2), Ajouter32(o, 1);
  return o;
}

// Puts the label before the fields, giving the whole block as Ecrire produces it and Lire expects
// it.
Octets BlocPcf(const TypeVersion& v, bool AByte = true, bool AKDrapeau = true) {
  Octets o;
  AjouterTexte(o, "PCF");
  const Octets c = ChampsPcf(v, AByte, AKDrapeau);
  o.insert(o.end(), c.begin(), c.end());
  return o;
}

// Writes a filled base, compares with the bytes built by hand, then reads them into a second base
// and writes that one again.
TEST(BlocsParametresDispositions, ConfigurationCouranteOctetPourOctet) {
  TCote w({24, 0, 5, 0});
  ReglerPcf(&*w.Sco);
  TBloc bw(w, u"PCF");
  const Octets LEcrits = bw.Ecrire();
  EXPECT_EQ(LEcrits, BlocPcf({24, 0, 5, 0}));
  TCote r({24, 0, 5, 0});
  TBloc br(r, u"PCF");
  // The untouched base must first write something else. If its defaults gave the same bytes, the
  // equality after the read would prove nothing.
  EXPECT_NE(br.Ecrire(), LEcrits);
  EXPECT_EQ(br.Lire(LEcrits), 0);
  EXPECT_EQ(br.Ecrire(), LEcrits);
}

// Each older layout reads whole, the fields it holds land where the current
// layout puts them, the fields it lacks keep the base's defaults, and the
// update flag stored before [24] reads false.
TEST(BlocsParametresDispositions, ConfigurationAnciennesDispositions) {
  // The four flags tell which groups of fields the version stores; they follow the thresholds
  // [21], [22], [23] and [24].
  struct Cas {
    TypeVersion Version;
    bool AvecB2I, AvecTailleMin, AvecGAEV, AvecFin;
  };
  // Versions at the thresholds and just below them: {22, 9, 9, 9} is still before [23], and {24,
  // 0, 4, 9} still before [24, 0, 5].
  const Cas LCas[] = {
      {{20, 0, 0, 0}, false, false, false, false},
      {{21, 0, 0, 0}, true, false, false, false},
      {{22}, true, true, false, false},
      {{22, 9, 9, 9}, true, true, false, false},
      {{23, 0, 0, 0}, true, true, true, false},
      {{24}, true, true, true, true},
      {{24, 0, 4, 9}, true, true, true, true},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::PrintToString(c.Version.Numeros));
    TCote r(c.Version);
    auto* p = r.Sco->ParametresConfiguration();
    // An untouched base supplies the expected values of the fields that a layout lacks, so no
    // default is copied into the test.
    TCote LDefauts({24, 0, 5, 0});
    const auto* d = LDefauts.Sco->ParametresConfiguration();
    // Set before the read to tell "left alone" from "read as false". It stays true at [20], which
    // has no such field, becomes false at [21] to [23] although the layout stores 1, and is true
    // from [24].
    p->SetMiseAJourBrevet(true);
    TBloc b(r, u"PCF");
    EXPECT_EQ(b.Lire(BlocPcf(c.Version)), 0);
    EXPECT_EQ(p->GetCommentaireBase(), u"Note");
    EXPECT_EQ(p->GetDomaineVerrouSemaines().Valeur(), 0x28u);
    EXPECT_EQ(p->GetTailleMaxDocJointEtablissement(), 77);
    EXPECT_EQ(p->GetNumeroCourrier(), 12345u);
    EXPECT_TRUE(p->GetActivationGestionDemiPension(RepasSoir));
    EXPECT_TRUE(p->GetParametresServiceParDefaut(gsdMatiereSousService));
    EXPECT_TRUE(p->GetVerrouillerCDTVises());
    EXPECT_EQ(p->GetGestionB2I(), c.AvecB2I ? true : d->GetGestionB2I());
    // Untouched before [21] (set before the read), false up to [24].
    EXPECT_EQ(p->GetMiseAJourBrevet(), c.Version < TypeVersion{21} || c.AvecFin);
    EXPECT_EQ(p->GetTailleMinMotDePasse(), c.AvecTailleMin ? 9 : d->GetTailleMinMotDePasse());
    EXPECT_EQ(p->GetGestionGAEVDansMalvero(), c.AvecGAEV ? true : d->GetGestionGAEVDansMalvero());
    EXPECT_EQ(p->GetModeCalculECTS(), c.AvecFin ? ECTSSeuil : d->GetModeCalculECTS());
    EXPECT_EQ(p->GetDateEffetMinimum().Valeur,
              c.AvecFin ? 45000.5 : d->GetDateEffetMinimum().Valeur);
  }
}

// The converters registered by the older layouts, with what they keep.
TEST(BlocsParametresDispositions, ConfigurationAncienneInscritSesConvertisseurs) {
  // Avant24 and Avant24_0_5 say whether each converter is to be registered; the last three members
  // are what it must hold.
  struct Cas {
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    bool OctetStocke;
    bool Avant24, Avant24_0_5;
    bool DrapeauAttendu;
    bool DeconnexionAttendue;
    uint32_t DelaiAttendu;
  };
  // At [24] and [24, 0, 3] the bytes still carry 1 and 600, yet the converter must hold false and
  // 7200; before [24] it holds the stored pair. In the last row no converter is registered, so its
  // three expected values are not looked at.
  const Cas LCas[] = {
      {{23, 0, 0, 0}, PCV_NEBRIX, false, true, true, false, true, 600},
      {{23, 0, 0, 0}, PCV_MALVERO, false, true, true, true, true, 600},  // forced true
      {{21, 0, 0, 0}, PCV_NEBRIX, true, true, true, true, true, 600},
      {{24}, PCV_NEBRIX, false, true, true, true, false, 7200},  // [24] comes before [24, 0, 0]
      {{24, 0, 3}, PCV_NEBRIX, false, false, true, true, false, 7200},
      {{24, 0, 5}, PCV_NEBRIX, false, false, false, true, false, 0},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::PrintToString(c.Version.Numeros) + " " + std::to_string(c.Produit));
    TCote r(c.Version, c.Produit);
    TBloc b(r, u"PCF");
    // The dictionary is read through this pointer below, and the older layouts have nowhere to
    // register their converters without it.
    ASSERT_NE(r.Base->GetConvertisseurs(), nullptr);
    EXPECT_EQ(b.Lire(BlocPcf(c.Version, c.OctetStocke)), 0);
    auto* d = r.Base->GetConvertisseurs();
    // Looked up by name and then by type; a null result stands for "not registered".
    auto* c24 = dynamic_cast<TConvertisseurParametresConfigurationAvant24*>(
        d->Get(TConvertisseurParametresConfigurationAvant24::KNom).get());
    // Presence is asserted in both directions, so an unexpected converter fails as well as a
    // missing one. What it holds is checked when there is one.
    ASSERT_EQ(c24 != nullptr, c.Avant24);
    if (c24) {
      EXPECT_EQ(c24->GetDrapeau(), c.DrapeauAttendu);
    }
    auto* c05 = dynamic_cast<TConvertisseurParametresConfigurationAvant24_0_5*>(
        d->Get(TConvertisseurParametresConfigurationAvant24_0_5::KNom).get());
    ASSERT_EQ(c05 != nullptr, c.Avant24_0_5);
    if (c05) {
      EXPECT_EQ(c05->GetDeconnexion(), c.DeconnexionAttendue);
      EXPECT_EQ(c05->GetDelai(), c.DelaiAttendu);
    }
  }
}

TEST(BlocsParametresDispositions, ConfigurationAncienneCanaryDecale) {
  // At [22] the first canary follows the maximum size 77. With the byte before it removed, the
  // size is read as 4D 00 00 AB and the canary check starts on CD, so the read must throw rather
  // than go on misaligned.
  Octets o = BlocPcf({22, 0, 0, 0});
  const Octets LCanary = {0xAB, 0xCD, 0xEF, 0xFF};
  const auto LPremier = std::search(o.begin(), o.end(), LCanary.begin(), LCanary.end());
  ASSERT_NE(LPremier, o.end());
  o.erase(LPremier - 1);  // a byte short before the first canary
  TCote r({22, 0, 0, 0});
  TBloc b(r, u"PCF");
  EXPECT_THROW(b.Lire(o), EExceptionLectureFichier);
}

// ---------------------------------------------------------------------------
// "MON"

struct TMonoposte {
  // One set of values shared by the tests of this block. The two modes, the two passwords and the
  // two fingerprints all differ, so an exchange between them is visible.
  TypeMotDePasseChiffre Mot1, Mot2;
  TypeEmpreinteMotDePasseMonoposte Empreinte1{}, Empreinte2{};
  TypeAutorisationsModeMonoposte A0, A1;
  TypeDroitsModeMonoposte D0, D1;
  TMonoposte() {
    Mot1.SetEnClair(u"alpha");
    Mot2.SetEnClair(u"beta");
    // The fingerprints run from 0x00 to 0x0F and from 0xF0 to 0xFF.
    for (uint8_t i = 0; i < 16; ++i)
      Empreinte1[i] = i, Empreinte2[i] = static_cast<uint8_t>(0xF0 + i);
    // Even places for the first mode, multiples of three for the second: they agree at 0, 6 and 1,
    // for instance, and differ at 2 and 3.
    for (size_t k = 0; k < A0.Droits.size(); ++k)
      A0.Droits[k] = k % 2 == 0, A1.Droits[k] = k % 3 == 0;
    A0.Valeur1 = 3, A0.Valeur2 = 4, A1.Valeur1 = 5, A1.Valeur2 = 6;
    for (size_t k = 0; k < D0.Droits.size(); ++k) D0.Droits[k] = k % 2 == 1, D1.Droits[k] = k < 4;
    D0.Valeur1 = 7, D0.Valeur2 = 8, D1.Valeur1 = 9, D1.Valeur2 = 10;
  }
  // Passwords and fingerprints are numbered from 1, while the rights of the modes are indexed from
  // 0.
  void Regler(TParametresMonoposte* p) const {
    p->AffecterNumeroMode(2);
    p->SetMotDePasse(1, Mot1);
    p->SetMotDePasse(2, Mot2);
    p->AffecterEmpreinte(1, Empreinte1);
    p->AffecterEmpreinte(2, Empreinte2);
    p->SetAutorisationsMode(0, A0);
    p->SetAutorisationsMode(1, A1);
    p->SetDroitsMode(0, D0);
    p->SetDroitsMode(1, D1);
  }
  // Stored form of the authorisations: nine flags, the two integers, then flag 9 once and flag 10
  // twice, 20 bytes in all. The integers cut the flags in two, so the array cannot be copied in
  // one piece.
  static void Autorisations(Octets& o, const TypeAutorisationsModeMonoposte& a) {
    for (size_t k = 0; k < 9; ++k) o.push_back(a.Droits[k]);
    Ajouter32(o, a.Valeur1), Ajouter32(o, a.Valeur2);
    o.push_back(a.Droits[9]), o.push_back(a.Droits[10]), o.push_back(a.Droits[10]);
  }
  // The rights follow the same idea with five flags after the integers and none repeated: 9 + 8 +
  // 5 = 22 bytes.
  static void Droits(Octets& o, const TypeDroitsModeMonoposte& d) {
    for (size_t k = 0; k < 9; ++k) o.push_back(d.Droits[k]);
    Ajouter32(o, d.Valeur1), Ajouter32(o, d.Valeur2);
    for (size_t k = 9; k < 14; ++k) o.push_back(d.Droits[k]);
  }
  // The tail common to the old and current layouts, with a canary between the two groups: 40 + 4 +
  // 44 = 88 bytes.
  void Fin(Octets& o) const {
    Autorisations(o, A0), Autorisations(o, A1);
    AjouterCanary(o);
    Droits(o, D0), Droits(o, D1);
  }
};

// The expected bytes are put together from the values themselves, never from the block, before
// being compared with what it writes.
TEST(BlocsParametresDispositions, MonoposteCourantOctetPourOctet) {
  const TMonoposte m;
  TCote w({24, 0, 5, 0});
  m.Regler(w.Sco->ParametresMonoposte());
  TBloc bw(w, u"MON");
  Octets LAttendus;
  AjouterTexte(LAttendus, "MON");
  LAttendus.push_back(2);
  // The password is stored as its ciphered text with a byte count, and its sixteen fingerprint
  // bytes follow at once with no count.
  AjouterTexte(LAttendus, VersUtf8(m.Mot1.VersChaine()));
  LAttendus.insert(LAttendus.end(), m.Empreinte1.begin(), m.Empreinte1.end());
  AjouterTexte(LAttendus, VersUtf8(m.Mot2.VersChaine()));
  LAttendus.insert(LAttendus.end(), m.Empreinte2.begin(), m.Empreinte2.end());
  m.Fin(LAttendus);
  const Octets LEcrits = bw.Ecrire();
  EXPECT_EQ(LEcrits, LAttendus);

  TCote r({24, 0, 5, 0});
  TBloc br(r, u"MON");
  EXPECT_EQ(br.Lire(LEcrits), 0);
  const auto* p = r.Sco->ParametresMonoposte();
  EXPECT_EQ(p->NumeroMode(), 2);
  EXPECT_EQ(p->MotDePasse(2).GetEnClair(), u"beta");
  EXPECT_EQ(p->AutorisationsMode(1), m.A1);
  EXPECT_EQ(p->DroitsMode(0), m.D0);
  EXPECT_EQ(br.Ecrire(), LEcrits);
}

// Right 11 is read from the second of its two bytes.
TEST(BlocsParametresDispositions, MonoposteDroitLuSurLaSecondeCopie) {
  const TMonoposte m;
  Octets o;
  AjouterTexte(o, "MON");
  o.push_back(0);
  AjouterTexte(o, VersUtf8(m.Mot1.VersChaine())), o.insert(o.end(), 16, 0);
  AjouterTexte(o, VersUtf8(m.Mot2.VersChaine())), o.insert(o.end(), 16, 0);
  m.Fin(o);
  // Label 4 + 3, mode 1, two passwords of 4 + text + 16, then nine flags, eight bytes of integers
  // and the two bytes before the second copy. Mot1's length is used for both passwords, so the two
  // texts must be equally long.
  const size_t LSecondeCopie = 4 + 3 + 1 + 2 * (4 + m.Mot1.VersChaine().size() + 16) + 9 + 8 + 2;
  ASSERT_EQ(o[LSecondeCopie - 1], o[LSecondeCopie]);
  // The first copy is inverted and the second left as it was. Reading the first would give the
  // opposite of A0's flag, and the last check would fail.
  o[LSecondeCopie - 1] = !o[LSecondeCopie];
  TCote r({24, 0, 5, 0});
  TBloc b(r, u"MON");
  EXPECT_EQ(b.Lire(o), 0);
  EXPECT_EQ(r.Sco->ParametresMonoposte()->AutorisationsMode(0).Droits[10], m.A0.Droits[10]);
}

// Before [22] the two passwords are fixed-size arrays with no count, and no fingerprint follows
// them. The same bytes are read for two products.
TEST(BlocsParametresDispositions, MonoposteAvant22MotsDePasseAnciens) {
  const TMonoposte m;
  TypeMotDePasseChiffreV1 LAncien1{}, LAncien2{};
  for (size_t i = 0; i < LAncien1.size(); ++i)
    LAncien1[i] = static_cast<uint8_t>(i * 7), LAncien2[i] = static_cast<uint8_t>(i * 13 + 1);
  for (const TypeProduitCorvalis LProduit : {PCV_NEBRIX, PCV_MALVERO}) {
    SCOPED_TRACE(LProduit);
    Octets o;
    AjouterTexte(o, "MON");
    o.push_back(1);
    o.insert(o.end(), LAncien1.begin(), LAncien1.end());
    o.insert(o.end(), LAncien2.begin(), LAncien2.end());
    m.Fin(o);
    TCote r({21, 0, 0, 0}, LProduit);
    TBloc b(r, u"MON");
    EXPECT_EQ(b.Lire(o), 0);
    const auto* p = r.Sco->ParametresMonoposte();
    // The old form must be converted as DepuisAncienneForme does it, so the two results are
    // compared in clear.
    EXPECT_EQ(p->MotDePasse(1).GetEnClair(),
              TypeMotDePasseChiffre::DepuisAncienneForme(LAncien1).GetEnClair());
    EXPECT_EQ(p->MotDePasse(2).GetEnClair(),
              TypeMotDePasseChiffre::DepuisAncienneForme(LAncien2).GetEnClair());
    // The comparison mode is not in the bytes: it depends on the product of the base, 3 for
    // PCV_MALVERO and 1 for PCV_NEBRIX.
    EXPECT_EQ(p->MotDePasse(1).FModeComparaison, LProduit == PCV_MALVERO ? 3u : 1u);
    // D1 ends the block, so finding it intact shows that the reading stayed aligned after the
    // older passwords.
    EXPECT_EQ(p->DroitsMode(1), m.D1);
  }
}

// Index 1 is accepted; -1 and 2, one just past the upper end, must throw with this exact message.
// ADD_FAILURE is reached when nothing is thrown.
TEST(BlocsParametresDispositions, MonoposteNumeroDeMode) {
  EXPECT_EQ(TNetParametresMonoposte::IndiceMode(1), 1);
  for (const int32_t LMode : {-1, 2}) {
    try {
      TNetParametresMonoposte::IndiceMode(LMode);
      ADD_FAILURE() << LMode;
    } catch (const ERangeError& e) {
      EXPECT_EQ(e.Message(), u"Le Numero du mode n'existe pas");
    }
  }
}

// ---------------------------------------------------------------------------
// "PID"

// A 24-bit bitmap of 3 x 2, bottom-up, every pixel one colour.
Octets PetitBitmap() {
  Octets o = {'B', 'M'};
  // Three pixels of 3 bytes make 9, padded to a multiple of four: 12. The pixels begin after
  // headers of 14 + 40 = 54 bytes, and the file is 78 bytes long.
  const uint32_t LLigne = 12, LTaille = 54 + 2 * LLigne;
  Ajouter32(o, LTaille), Ajouter32(o, 0), Ajouter32(o, 54);
  Ajouter32(o, 40), Ajouter32(o, 3), Ajouter32(o, 2);
  // One plane and 24 bits per pixel, each a 16-bit value with its low byte first.
  o.push_back(1), o.push_back(0), o.push_back(24), o.push_back(0);
  for (int i = 0; i < 6; ++i) Ajouter32(o, 0);
  for (int y = 0; y < 2; ++y) {
    // Bitmap pixels are stored blue, green, red, so this colour has 50 for red; three zero bytes
    // then pad the row.
    for (int x = 0; x < 3; ++x) o.push_back(200), o.push_back(100), o.push_back(50);
    o.insert(o.end(), 3, 0);
  }
  return o;
}

void AttendreJpeg(const TypeContenuJpeg& AContenu, int32_t ALargeur, int32_t AHauteur) {
  // A fatal failure leaves this helper alone and the calling test continues. It is still needed
  // here, as the next line reads through the pointer.
  ASSERT_TRUE(AContenu);
  const TImageRVB i = DecoderJPEG(AContenu->data(), AContenu->size());
  EXPECT_EQ(i.Largeur, ALargeur);
  EXPECT_EQ(i.Hauteur, AHauteur);
  // JPEG loses precision, hence a tolerance of 6 around the original red value.
  EXPECT_NEAR(i.Pixels[0], 50, 6);  // red: the bitmap's third byte
}

// The current layout is the label and one counted content, the stamp. Its bytes are written as
// they are: these three would not decode as an image.
TEST(BlocsParametresDispositions, IdentiteCourante) {
  TCote w({24, 0, 5, 0});
  w.Sco->ParametresIdentite()->SetContenuJpegCachet(
      std::make_shared<const Octets>(Octets{0xFF, 0xD8, 7}));
  TBloc bw(w, u"PID");
  Octets LAttendus;
  AjouterTexte(LAttendus, "PID");
  AjouterOctets(LAttendus, {0xFF, 0xD8, 7});
  EXPECT_EQ(bw.Ecrire(), LAttendus);
  // The current bytes are read into a base at [22], which shows that this version already uses the
  // same layout.
  TCote r({22, 0, 0, 0});
  TBloc br(r, u"PID");
  EXPECT_EQ(br.Lire(LAttendus), 0);
  EXPECT_EQ(*r.Sco->ParametresIdentite()->GetContenuJpegCachet(), (Octets{0xFF, 0xD8, 7}));

  // A zero count: an empty stamp, and nothing more.
  Octets LVide;
  AjouterTexte(LVide, "PID");
  Ajouter32(LVide, 0);
  // Read into the base that still holds the previous stamp, so the zero count has to clear it and
  // not merely leave it alone.
  EXPECT_EQ(br.Lire(LVide), 0);
  const TypeContenuJpeg LCachet = r.Sco->ParametresIdentite()->GetContenuJpegCachet();
  EXPECT_TRUE(!LCachet || LCachet->empty());
}

// Counts that the bytes cannot hold, and a bitmap that does not read, fail
// the block before anything is allocated or set.
TEST(BlocsParametresDispositions, IdentiteCompteOuBitmapInvalide) {
  struct Cas {
    const char* Nom;
    TypeVersion Version;
    Octets Champs;
  };
  // The counts are -1, and 2147483647 with a single byte behind it. The third case has a truthful
  // count of 40 for the first 40 bytes of a 78-byte bitmap, so there it is the image that must
  // fail, not the count.
  Octets LNegatif, LTropGrand, LBitmapFaux;
  Ajouter32(LNegatif, 0xFFFFFFFFu);
  Ajouter32(LTropGrand, 0x7FFFFFFF), LTropGrand.push_back(1);
  Octets LFaux = PetitBitmap();
  LFaux.resize(40);
  AjouterOctets(LBitmapFaux, LFaux);
  const Cas LCas[] = {{"negatif", {24}, LNegatif},
                      {"trop grand", {24}, LTropGrand},
                      {"bitmap tronque", {20, 0, 0, 0}, LBitmapFaux}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Octets o;
    AjouterTexte(o, "PID");
    o.insert(o.end(), c.Champs.begin(), c.Champs.end());
    TCote r(c.Version);
    TBloc b(r, u"PID");
    EXPECT_THROW(b.Lire(o), EExceptionLectureFichier);
    EXPECT_FALSE(r.Sco->ParametresIdentite()->GetContenuJpegSignature());
  }
}

// Before [21] the block has one counted bitmap, the signature. It is converted to JPEG with its 3
// x 2 size kept, and no stamp is set.
TEST(BlocsParametresDispositions, IdentiteAvant21SignatureSeule) {
  Octets o;
  AjouterTexte(o, "PID");
  AjouterOctets(o, PetitBitmap());
  TCote r({20, 5, 0, 0});
  TBloc b(r, u"PID");
  EXPECT_EQ(b.Lire(o), 0);
  AttendreJpeg(r.Sco->ParametresIdentite()->GetContenuJpegSignature(), 3, 2);
  EXPECT_FALSE(r.Sco->ParametresIdentite()->GetContenuJpegCachet());

  // A timetable file before [20] holds nothing.
  Octets LRien;
  AjouterTexte(LRien, "PID");
  TCote k({19, 0, 0, 0}, PCV_KIV);
  TBloc bk(k, u"PID");
  EXPECT_EQ(bk.Lire(LRien), 0);
  EXPECT_FALSE(k.Sco->ParametresIdentite()->GetContenuJpegSignature());
}

// Carries a service object under the identifier it is given, for the tests that need a service in
// the base's list. Invoquer has nothing to do, as the calls go to the object handed over by
// SetService.
class TProxySignatureEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxySignatureEssai, TProxyServiceInvocable)
  explicit TProxySignatureEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Stands in for the signature service and records each creation, so the test can check the labels,
// the images and their order.
class TServiceSignatureEssai : public TObjetInterfacable,
                               public TNonApplicable_IServiceSignatureCP,
                               public TNonApplicable_IServiceSignature {
 public:
  TS_CLASSE(TServiceSignatureEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceSignature)
  TServiceSignatureEssai() : TObjetInterfacable(true) {}
  void Creer(const UString& ALibelle, std::span<const uint8_t> ALogo,
             uint32_t& ANumeroCree) override {
    Libelles.push_back(ALibelle);
    Logos.emplace_back(ALogo.begin(), ALogo.end());
    // The number given back is the count after the insertion: 1 for the first signature, 2 for the
    // second.
    ANumeroCree = static_cast<uint32_t>(Libelles.size());
  }
  void ModifierLogo(uint32_t, std::span<const uint8_t>) override {}
  std::vector<UString> Libelles;
  std::vector<Octets> Logos;
};

// At [21] the block holds three bitmaps: the signature, the deputy's signature, empty here, and
// the stamp. Reading it also creates records through the signature service.
TEST(BlocsParametresDispositions, IdentiteDe21CreeLesSignatures) {
  Octets o;
  AjouterTexte(o, "PID");
  AjouterOctets(o, PetitBitmap());
  AjouterOctets(o, {});
  AjouterOctets(o, PetitBitmap());
  TCote r({21, 0, 0, 0});
  TBloc b(r, u"PID");
  // Without the signature service the read fails, naming it.
  try {
    b.Lire(o);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé " + IServiceSignature::IID.VersTexte());
  }

  auto LService = Nouveau<TServiceSignatureEssai>();
  // The list lives in the test and is attached to the base for the one read that needs it. The
  // base outlives the list, so it is detached straight afterwards.
  TListeProxiesServicesInvocables LProxies;
  IPtr<IProxyServiceInvocable> p = Nouveau<TProxySignatureEssai>(IServiceSignature::IID);
  p->SetService(IPtr<IInterface>(static_cast<IServiceSignature*>(LService.get())));
  LProxies.AjouterProxy(p);
  TSetupBaseXi::SetListeProxies(&*r.Sco, &LProxies);
  EXPECT_EQ(b.Lire(o), 0);
  TSetupBaseXi::SetListeProxies(&*r.Sco, nullptr);
  // Two signatures are created even though the second image is empty; it still takes its label and
  // its place.
  EXPECT_EQ(LService->Libelles, (std::vector<UString>{u"Signature 1", u"Signature 2"}));
  const auto* i = r.Sco->ParametresIdentite();
  ASSERT_TRUE(i->GetContenuJpegSignature());
  // The service receives the same JPEG bytes as those kept in the settings, not the bitmap read
  // from the file.
  EXPECT_EQ(LService->Logos[0], *i->GetContenuJpegSignature());
  EXPECT_TRUE(LService->Logos[1].empty());
  EXPECT_FALSE(i->GetContenuJpegSignatureAdj());
  AttendreJpeg(i->GetContenuJpegCachet(), 3, 2);
}

// ---------------------------------------------------------------------------
// "PROP"

void ChampsPropriete(Octets& o, const std::string& ACarte, double ADateEcriture) {
  // The card and the date of last write are arguments because they vary with the test; the other
  // values are those set by ReglerPropriete and must stay equal to them.
  AjouterReel(o, 44000.25);
  AjouterCanary(o);
  AjouterTexte(o, ACarte);
  Ajouter32(o, 4321), Ajouter32(o, 17);
  AjouterCanary(o);
  AjouterReel(o, ADateEcriture);
  Ajouter32(o, 3);
  AjouterTexte(o, "ext4");
  Ajouter32(o, 7);
}

void ReglerPropriete(TBaseXiSco* b) {
  auto* p = b->ParametresPropriete();
  p->SetDateDerniereMAJSMS(TDateTime{44000.25});
  p->SetIdentificateurBase(4321);
  p->SetProfesseurProprietaire(17);
  p->SetTypeLecteur(3);
  p->SetNomSystemeBase(u"ext4");
  p->SetFlagSysteme(7);
}

// In state 13 the date of last write is stored as 0, which makes the written bytes repeatable and
// allows a comparison byte for byte.
TEST(BlocsParametresDispositions, ProprieteCouranteSansDateEnEtat13) {
  TCote w({24, 0, 5, 0});
  w.Base->AjouterEtat(13);
  ReglerPropriete(&*w.Sco);
  TBloc bw(w, u"PROP");
  const Octets LEcrits = bw.Ecrire();
  UString LCarte;
  // The card is built again with the same builder, because its content comes from the base. The
  // check that follows also shows that writing has stored the card in the settings.
  Nouveau<TCarteIdentiteBaseSco>()->ConstruireXml(&*w.Sco, ENC_UTF8, LCarte, true, u"");
  EXPECT_EQ(w.Sco->ParametresPropriete()->GetCarteIdentite(), LCarte);
  Octets LAttendus;
  AjouterTexte(LAttendus, "PROP");
  ChampsPropriete(LAttendus, VersUtf8(LCarte), 0);
  EXPECT_EQ(LEcrits, LAttendus);

  TCote r({24, 0, 5, 0});
  // The second base needs the same state; otherwise writing it again would stamp a date and the
  // last equality would fail.
  r.Base->AjouterEtat(13);
  TBloc br(r, u"PROP");
  EXPECT_EQ(br.Lire(LEcrits), 0);
  EXPECT_EQ(r.Sco->ParametresPropriete()->GetIdentificateurBase(), 4321u);
  EXPECT_EQ(r.Sco->ParametresPropriete()->GetNomSystemeBase(), u"ext4");
  EXPECT_EQ(br.Ecrire(), LEcrits);
}

// Outside state 13 each write stamps the current time. The clock is replaced by one that reads
// LHeure by reference, so moving the variable by a day moves the next stamp without waiting.
TEST(BlocsParametresDispositions, ProprieteEcriteDeuxFoisDeuxDates) {
  double LHeure = 45000.0;
  TSourceHeureCouranteModele LSource([&] { return TDateTime{LHeure}; });
  TCote w({24, 0, 5, 0});
  TBloc b(w, u"PROP");
  b.Ecrire();
  const double LPremiere = w.Sco->ParametresPropriete()->GetDateDerniereModification().Valeur;
  LHeure = 45001.0;
  b.Ecrire();
  const double LSeconde = w.Sco->ParametresPropriete()->GetDateDerniereModification().Valeur;
  EXPECT_NE(LPremiere, 0);
  EXPECT_NE(LPremiere, LSeconde);
}

// Before [24]: legacy fields around the current ones; before [22] a byte in
// place of the mask and a string before the date of last write.
TEST(BlocsParametresDispositions, ProprieteAvant24) {
  // One version on each side of [22], both before [24].
  for (const TypeVersion& v : {TypeVersion{21, 0, 0, 0}, TypeVersion{23, 0, 0, 0}}) {
    SCOPED_TRACE(testing::PrintToString(v.Numeros));
    const bool LAvant22 = v < TypeVersion{22};
    Octets o;
    AjouterTexte(o, "PROP");
    AjouterReel(o, 1), AjouterReel(o, 2), AjouterCanary(o), AjouterCanary(o);
    if (LAvant22)
      o.push_back(1);
    else
      Ajouter32(o, 0xF0F0);
    o.insert(o.end(), 9, 2);
    Ajouter32(o, 5), Ajouter32(o, 0xFFFFFFFFu), Ajouter32(o, 6), Ajouter32(o, 7), Ajouter32(o, 8);
    AjouterCanary(o), AjouterCanary(o);
    AjouterReel(o, 44000.25);
    AjouterCanary(o);
    AjouterTexte(o, "<carte/>");
    AjouterCanary(o), o.push_back(1), AjouterTexte(o, "x"), o.push_back(0);
    // A count of two entries, each made of a text and two 32-bit values; the damaged copy below
    // alters this count.
    Ajouter32(o, 2);
    for (int i = 0; i < 2; ++i)
      AjouterTexte(o, "entree"), Ajouter32(o, 0xFFFFFFFEu), Ajouter32(o, 9);
    AjouterCanary(o);
    Ajouter32(o, 4321), Ajouter32(o, 17);
    AjouterCanary(o);
    if (LAvant22) AjouterTexte(o, "ancien");
    AjouterReel(o, 43000.5);
    Ajouter32(o, 4), AjouterTexte(o, "nfs"), Ajouter32(o, 1);
    TCote r(v);
    TBloc b(r, u"PROP");
    EXPECT_EQ(b.Lire(o), 0);
    const auto* p = r.Sco->ParametresPropriete();
    EXPECT_EQ(p->GetDateDerniereMAJSMS().Valeur, 44000.25);
    EXPECT_EQ(p->GetCarteIdentite(), u"<carte/>");
    EXPECT_EQ(p->GetProfesseurProprietaire(), 17u);
    EXPECT_EQ(p->GetDateDerniereModification().Valeur, 43000.5);
    EXPECT_EQ(p->GetNomSystemeBase(), u"nfs");

    // A legacy count past the bytes left fails the block.
    Octets LFaux = o;
    // Adds up everything stored before the count, from the label and its length to the byte after
    // "x": offset 105 at [21] and 108 at [23], where the mask takes four bytes instead of one.
    const size_t LCompte =
        4 + 4 + 16 + 8 + (LAvant22 ? 1 : 4) + 9 + 20 + 8 + 8 + 4 + 4 + 8 + 4 + 1 + 5 + 1;
    ASSERT_EQ(LFaux[LCompte], 2);
    // Changing the high byte turns 2 into 0x10000002, over 268 million entries, which the bytes
    // left cannot hold.
    LFaux[LCompte + 3] = 0x10;
    EXPECT_THROW(b.Lire(LFaux), EExceptionLectureFichier);
  }
}

}  // namespace test_blocs_parametres_anciens
}  // namespace tessaron

namespace tessaron {
namespace test_blocs_parametres_anciens {

// ---------------------------------------------------------------------------
// The converter of the older configuration against a pupil service of ours.

class TServiceEleveAncien : public TObjetInterfacable, public TNonApplicable_IServiceEleve {
 public:
  TS_CLASSE(TServiceEleveAncien, TObjetInterfacable)
  TS_INTERFACES(IServiceEleve)
  explicit TServiceEleveAncien(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // The methods that the converter is not expected to need do nothing; SupprimerTous is the one
  // with an effect.
  IPtr<IResultat> ModifierExamenScolaireTableau(std::span<const uint32_t>, uint32_t,
                                                const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void ModifierSurModele(uint32_t, TypeEleve&, bool, bool, bool, bool, bool) override {}
  void Supprimer(uint32_t, bool) override {}
  void ModifierEmailAutorise(uint32_t, bool) override {}
  IPtr<IResultat> SupprimerTous(bool AResponsables, bool ADelegues,
                                const TypeOptionOperationTableau& AOption) override {
    // Notes the arguments as digits, so "110" means true, true and option 0. The pupils are then
    // really deleted, always from rank 1, since the remaining ones move up after each deletion.
    Appels.push_back(std::to_string(AResponsables) + std::to_string(ADelegues) +
                     std::to_string(AOption));
    while (B->XiEleve()->NbArticles() > 0) B->XiEleve()->Supprimer(B->XiEleve()->NumeroDeRang(1));
    return nullptr;
  }
  // Borrowed from the test, which declares its base before the service.
  TBaseXiSco* B;
  std::vector<std::string> Appels;
};

// Runs the converter directly, with no file read, once for each value of the flag. True must leave
// the pupils alone; false must remove them through the service.
TEST(ConvertisseursParametresAnciens, ConfigurationAvant24RetireLesElevesSurUnOctetFaux) {
  for (const bool LDrapeau : {false, true}) {
    SCOPED_TRACE(LDrapeau);
    TBaseScoEssai b;
    // Three pupils, each with two login records of its own; this number comes back in the message
    // checked at the end.
    for (int i = 0; i < 3; ++i) {
      TypeAuthentifiant LLogin;
      TypeEleve e;
      e.Nom = u"Eleve" + UString(1, static_cast<char16_t>(u'A' + i));
      e.NumeroAuthentifiant = b->XiAuthentifiant()->CreerArticle(LLogin);
      e.NumeroAuthentifiantENT = b->XiAuthentifiant()->CreerArticle(LLogin);
      ASSERT_NE(b->XiEleve()->CreerArticle(e), 0u);
    }
    auto LService = Nouveau<TServiceEleveAncien>(&*b);
    TListeProxiesServicesInvocables LProxies;
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxySignatureEssai>(IServiceEleve::IID);
    p->SetService(IPtr<IInterface>(static_cast<IServiceEleve*>(LService.get())));
    LProxies.AjouterProxy(p);
    TSetupBaseXi::SetListeProxies(&*b, &LProxies);
    auto c = Nouveau<TConvertisseurParametresConfigurationAvant24>(&*b);
    c->SetDrapeau(LDrapeau);
    IPtr<IErreur> e;
    // The report comes back through the argument: null when nothing was done, otherwise a message
    // giving the number of pupils removed.
    c->Convertir(e);
    TSetupBaseXi::SetListeProxies(&*b, nullptr);
    if (LDrapeau) {
      EXPECT_FALSE(e);
      EXPECT_TRUE(LService->Appels.empty());
      EXPECT_EQ(b->XiEleve()->NbArticles(), 3);
    } else {
      // One call: isolated guardians removed, delegates left, cancelled on error.
      EXPECT_EQ(LService->Appels, (std::vector<std::string>{"110"}));
      EXPECT_EQ(b->XiEleve()->NbArticles(), 0);
      ASSERT_TRUE(e);
      EXPECT_TRUE(e->GetMessage().starts_with(u"3 élève(s) supprimé(s)"));
    }
  }
}

}  // namespace test_blocs_parametres_anciens
}  // namespace tessaron

namespace tessaron {
namespace test_blocs_parametres_anciens {

// An older "LIBL": the week labels, then the time labels of each position
// and the codes of the day's sequences, which become records of their
// tables; a second read replaces them rather than adding more.
TEST(BlocsParametresDispositions, LibellesAvant24CreentLesHoraires) {
  TCote r({23, 0, 0, 0});
  // The sequence codes are stored without a count, so the reader takes their number from this
  // setting. It must be set before the read and equal the two codes written below.
  r.Sco->ParametresGrille()->SetSequencesParJour(2);
  Octets o;
  AjouterTexte(o, "LIBL");
  AjouterTexte(o, "A"), AjouterTexte(o, "B");
  AjouterCanary(o);
  Ajouter32(o, 2);
  // Times are fractions of a day: 10 / 24 + 5 / 1440 is ten hours and five minutes, shown as
  // "10h05".
  const double LHeures[2][2] = {{8.0 / 24, 9.0 / 24}, {9.0 / 24, 10.0 / 24 + 5.0 / 1440}};
  // Each time takes ten bytes: a real, the screen flag and the print flag. The last one written
  // has i = 1 and LPosition = 1, so its flags are 0 and 1, as checked below for position 1 and
  // H_Fin.
  for (int LPosition = 0; LPosition < 2; ++LPosition)
    for (int i = 0; i < 2; ++i)
      AjouterReel(o, LHeures[LPosition][i]), o.push_back(i == 0), o.push_back(LPosition == 1);
  AjouterCanary(o);
  AjouterTexte(o, "M1"), o.push_back(1), o.push_back(0);
  AjouterTexte(o, "M2"), o.push_back(0), o.push_back(1);
  AjouterCanary(o);
  TBloc b(r, u"LIBL");
  for (int LLecture = 0; LLecture < 2; ++LLecture) {
    SCOPED_TRACE(LLecture);
    EXPECT_EQ(b.Lire(o), 0);
    TXiLibelleHoraire* x = r.Sco->XiLibelleHoraire();
    // Two kinds of time for two positions make four records, after the second read as after the
    // first.
    EXPECT_EQ(x->NbArticles(), 4);
    TypeLibelleHoraire h;
    ASSERT_TRUE(x->LireLibelleHoraire(1, H_Fin, h));
    EXPECT_EQ(h.Horaire.Valeur, LHeures[1][1]);
    EXPECT_EQ(h.StrHoraire, u"10h05");
    EXPECT_FALSE(h.AffichageEcran);
    EXPECT_TRUE(h.AffichageImpression);
    TXiSequenceHoraire* s = r.Sco->XiSequenceHoraire();
    EXPECT_EQ(s->NbArticles(), 2);
    TypeSequenceHoraire q;
    ASSERT_TRUE(s->LireSequenceHoraire(1, q));
    EXPECT_EQ(q.Code, u"M2");
    EXPECT_TRUE(q.AffichageImpression);
  }
  EXPECT_EQ(r.Sco->ParametresLibelle()->GetLibelleSemaineB(), u"B");

  // A count the bytes cannot hold fails before anything is created.
  Octets LFaux = o;
  // The count lies after the label (8), the two week labels (5 each) and a canary (4), at offset
  // 22. Its low byte goes from 2 to 255, which would need 255 × 2 × 10 = 5100 bytes.
  LFaux[4 + 4 + 4 + 1 + 4 + 1 + 4] = 0xFF;
  TCote v({23, 0, 0, 0});
  TBloc bv(v, u"LIBL");
  EXPECT_THROW(bv.Lire(LFaux), EExceptionLectureFichier);
  EXPECT_EQ(v.Sco->XiLibelleHoraire()->NbArticles(), 0);
}

// Any stored time, however large, negative or not a number, shows a time of
// the day; the value is kept as stored.
TEST(BlocsParametresDispositions, LibellesAvant24HorairesHorsJournee) {
  TCote r({23, 0, 0, 0});
  // With no sequence in the day no code follows the times, hence the two canaries in a row at the
  // end.
  r.Sco->ParametresGrille()->SetSequencesParJour(0);
  // A double as large as 1e300 has no fractional part and shows midnight, as does the value that
  // is not a number. -0.25 is six hours before midnight, so 18h00, and 2.5 keeps its half day,
  // 12h00.
  const double LHeures[4] = {1e300, std::nan(""), -0.25, 2.5};
  Octets o;
  AjouterTexte(o, "LIBL");
  AjouterTexte(o, "A"), AjouterTexte(o, "B");
  AjouterCanary(o);
  Ajouter32(o, 2);
  for (double h : LHeures) AjouterReel(o, h), o.push_back(1), o.push_back(1);
  AjouterCanary(o);
  AjouterCanary(o);
  TBloc b(r, u"LIBL");
  EXPECT_EQ(b.Lire(o), 0);
  std::vector<std::string> LTextes;
  TXiLibelleHoraire* x = r.Sco->XiLibelleHoraire();
  for (int32_t i = 1; i <= x->NbArticles(); ++i)
    LTextes.push_back(VersUtf8(x->Article(x->NumeroDeRang(i)).StrHoraire));
  EXPECT_EQ(LTextes, (std::vector<std::string>{"0h00", "0h00", "18h00", "12h00"}));
  TypeLibelleHoraire h;
  // The third stored value belongs to position 0 and H_Fin: the times of one kind are stored for
  // both positions before those of the next kind.
  ASSERT_TRUE(x->LireLibelleHoraire(0, H_Fin, h));
  EXPECT_EQ(h.Horaire.Valeur, -0.25);
}

}  // namespace test_blocs_parametres_anciens
}  // namespace tessaron

namespace tessaron {
namespace test_blocs_parametres_anciens {

// With its file on disk, the base's volume is looked at before writing, and
// the card names the file without folder and extension.
TEST(BlocsParametresDispositions, ProprieteDuVolumeDeLaBase) {
  // The process number in the folder's name keeps simultaneous runs of the tests apart.
  const std::filesystem::path LDossier =
      std::filesystem::temp_directory_path() / ("blocs-prop-" + std::to_string(::getpid()));
  std::filesystem::create_directories(LDossier);
  const std::filesystem::path LFichier = LDossier / "Ecole 2024.kiv";
  { std::ofstream(LFichier) << "x"; }
  TCote w({24, 0, 5, 0});
  // The file is created and closed before its path is given to the base, because the volume is
  // looked up from a file on disk.
  ASSERT_TRUE(w.Base->SetChemin(DepuisUtf8(LFichier.string()), true));
  TBloc b(w, u"PROP");
  // The name on the card is reached through the concrete class of the block, which
  // CreerBlocParametresNebrix returns as its base type.
  auto* LBloc = dynamic_cast<TNetParametresPropriete*>(b.Bloc);
  ASSERT_NE(LBloc, nullptr);
  EXPECT_EQ(LBloc->NomBaseCarte(), u"Ecole 2024");
  // A value that no volume would report: finding the real file system name afterwards proves that
  // the write refreshed it.
  w.Sco->ParametresPropriete()->SetNomSystemeBase(u"avant");
  b.Ecrire();
  // The volume is queried separately with the same path, so the expected values suit whatever
  // machine runs the test.
  TDisqueInfos::TypeInformationsVolume LVolume;
  ASSERT_TRUE(TDisqueInfos::GetInformationsVolume(DepuisUtf8(LFichier.string()), LVolume));
  const auto* p = w.Sco->ParametresPropriete();
  EXPECT_EQ(p->GetNomSystemeBase(), LVolume.NomSystemeFichiers);
  EXPECT_EQ(p->GetTypeLecteur(), static_cast<int32_t>(LVolume.TypeDisque));
  EXPECT_EQ(p->GetFlagSysteme(), LVolume.Drapeaux);
  EXPECT_NE(p->GetCarteIdentite().find(u"Ecole 2024"), UString::npos);
  std::filesystem::remove_all(LDossier);
}

}  // namespace test_blocs_parametres_anciens
}  // namespace tessaron
