// The parameter blocks stored through the sets' persistence format: the
// current layout byte for byte and read back into another base, the older
// hand-made layouts of the grid (with its recesses), year, print, forecast
// and resource-naming blocks, and the kept bytes of the archive and backup
// blocks.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "database/NetBase.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ParametresBaseNebrix.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/timetable/ServiceSco_Recreation.h"
#include "service/application/ApplicationMinAffichageMessage.h"

namespace tessaron {
namespace test_blocs_parametres_persistes {

using Octets = std::vector<uint8_t>;

// Writes the low byte first, whatever the machine's own order: 0xFFEFCDAB becomes AB CD EF FF. The
// expected bytes below rest on this, as does the patching of a single byte in a test.
void Ajouter32(Octets& o, uint32_t v) {
  for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Ajouter64(Octets& o, uint64_t v) {
  for (int i = 0; i < 8; ++i) o.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// The double's bit pattern is copied unchanged, so a value such as 45000.5 can be compared exactly
// with what a block writes.
void AjouterReel(Octets& o, double v) {
  Ajouter64(o, std::bit_cast<uint64_t>(v));
}
// The length counts bytes, not characters, and no terminator follows. "GRL" takes 7 bytes, 03 00
// 00 00 then the three letters, which is where the offsets of 7 used further down come from.
void AjouterTexte(Octets& o, const std::string& s) {
  Ajouter32(o, static_cast<uint32_t>(s.size()));
  o.insert(o.end(), s.begin(), s.end());
}
// A fixed marker between sections of a layout. A reader that has taken one byte too many or too
// few meets something else here and fails at once instead of filling later fields with shifted
// values.
void AjouterCanary(Octets& o) {
  Ajouter32(o, 0xFFEFCDABu);
}

// The comparison goes through UString so that it compares the text and not the two pointers. An
// unknown tag gives -1, which TBloc hands on unchecked to the block factory, so a tag used in a
// test must be in the table.
int32_t Rang(const char16_t* AEtiquette) {
  for (int32_t i = 0; i < CNombreBlocsParametresNebrix; ++i)
    if (UString(CBlocsParametresNebrix[i].Etiquette) == AEtiquette) return i;
  return -1;
}

// A school base and its stored base at a file version, with a recess
// service of the tests' own that journals its calls.
class TServiceRecreationEssai : public TObjetInterfacable,
                                public TNonApplicable_IServiceRecreation {
 public:
  TS_CLASSE(TServiceRecreationEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRecreation)
  explicit TServiceRecreationEssai(std::vector<std::string>* AAppels)
      : TObjetInterfacable(true), FAppels(AAppels) {}
  // The call is journalled before the refusal, so a refused recess still appears in the list.
  // Place 3, active, with origin 1 gives "Récréation du matin 3 1 1".
  void Creer(const UString& ALibelle, uint32_t APlace, bool AActive,
             const TypeOrigineCreationRecre& AOrigine, uint32_t& ANumero) override {
    FAppels->push_back(VersUtf8(ALibelle) + " " + std::to_string(APlace) + " " +
                       (AActive ? "1" : "0") + " " + std::to_string(int(AOrigine)));
    // Place 13 stands for a place that is already taken; RecreationsDeLaGrilleAvant24 uses it to
    // see that the grid's read survives the exception.
    if (APlace == 13) throw Exception(u"place occupée");
    ANumero = 1;
  }

 private:
  std::vector<std::string>* FAppels;
};

// Only carries the recess service to the base. Invoquer does nothing, so the journal can fill only
// through calls made directly on the service object set on this proxy.
class TProxyRecreationEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyRecreationEssai, TProxyServiceInvocable)
  TProxyRecreationEssai()
      : TProxyServiceInvocable(IServiceRecreation::IID, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// The recess service keeps a raw pointer to Recreations and the base is given the address of
// Proxies. A copy would leave both pointing into the source object, hence the deleted copies.
struct TCote {
  TBaseScoEssai Sco;
  IPtr<TNetBase> Base = Nouveau<TNetBase>(0, nullptr, 0, nullptr, nullptr);
  TListeProxiesServicesInvocables Proxies;
  std::vector<std::string> Recreations;
  explicit TCote(const TypeVersion& AVersion, TypeProduitCorvalis AProduit = PCV_KIV) {
    Base->SetVersion(AVersion, false);
    Base->SetProduit(AProduit);
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyRecreationEssai>();
    p->SetService(IPtr<IInterface>(Nouveau<TServiceRecreationEssai>(&Recreations)));
    Proxies.AjouterProxy(p);
    TSetupBaseXi::SetListeProxies(&*Sco, &Proxies);
  }
  // Runs before the members are destroyed, so the base lets go of the proxy list while the list
  // still exists.
  ~TCote() { TSetupBaseXi::SetListeProxies(&*Sco, nullptr); }
  TCote(const TCote&) = delete;
  TCote& operator=(const TCote&) = delete;
};

// Owns the block, which is released through Detruire and not by delete. The block is built on both
// bases of the TCote, so a TBloc has to be declared after its TCote and go first.
struct TBloc {
  TNetParametresBase* Bloc;
  TBloc(TCote& ACote, const char16_t* AEtiquette)
      : Bloc(CreerBlocParametresNebrix(Rang(AEtiquette), ACote.Base.get(), &*ACote.Sco)) {}
  ~TBloc() { Bloc->Detruire(); }
  TBloc(const TBloc&) = delete;
  TBloc& operator=(const TBloc&) = delete;

  // Each call writes into a new stream, so two results can be compared from their first byte, tag
  // included.
  Octets Ecrire() const {
    TMemoryStream LFlux;
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    Bloc->Ecrire(f.get());
    return LFlux.Octets();
  }
  // Reads AOctets; the bytes left unread.
  int64_t Lire(const Octets& AOctets) const {
    // A result of 0 means that the block consumed its layout to the last byte. A field skipped or
    // read with the wrong width would leave a remainder or raise an exception.
    TMemoryStream LFlux(AOctets);
    auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    Bloc->Lire(f.get());
    return LFlux.Restant();
  }
};

// The common option that keeps the archive and backup bytes, restored on
// leaving.
class TOptionChangementInterdit {
 public:
  // The option is shared by the whole program, so its old value is taken before the body changes
  // it. Nested uses unwind correctly because the innermost object is destroyed first.
  explicit TOptionChangementInterdit(bool AValeur)
      : FAncienne(OptionsCommunProduits().sauvegardeserveur.changementinterdit) {
    OptionsCommunProduits().sauvegardeserveur.changementinterdit = AValeur;
  }
  ~TOptionChangementInterdit() {
    OptionsCommunProduits().sauvegardeserveur.changementinterdit = FAncienne;
  }

 private:
  bool FAncienne;
};

const TypeVersion KActuelle{24, 0, 5, 0};

// Regler moves settings of one block away from their defaults before that block is written.
struct CasBloc {
  const char16_t* Etiquette;
  std::function<void(TBaseXiSco*)> Regler;
};

// Each Regler must change at least one stored value: the round-trip test expects the block of a
// fresh base to differ from the written one before the read.
std::vector<CasBloc> CasBlocs() {
  return {
      {u"GRL",
       [](TBaseXiSco* b) {
         b->ParametresGrille()->SetGrilleImposeeparKIV(true);
         b->ParametresGrille()->SetPlaceDemiJourneeAbsence(5);
       }},
      {u"ANNEE",
       [](TBaseXiSco* b) {
         b->ParametresAnnee()->SetAnneeScolaire(u"2031-2032");
         b->ParametresAnnee()->SetCouleurFrequence(1, 42);
       }},
      {u"IMP", [](TBaseXiSco* b) { b->ParametresImpression()->SetSeuilAlarmeNombrePages(77); }},
      {u"PRV", [](TBaseXiSco* b) { b->ParametresPrevisionnel()->SetValeurTotalHS(12.5); }},
      {u"RESS",
       [](TBaseXiSco* b) {
         b->ParametresRessources()->SetSuffixeNomGroupe(u"-g");
         b->ParametresRessources()->SetValeurQuotiteProfesseurParDefaut(17.5);
       }},
      {u"DEP", [](TBaseXiSco* b) { b->ParametresDEP()->SetSeuilDEP(3.25); }},
      {u"RENCONTRE",
       [](TBaseXiSco* b) {
         b->ParametresRencontres()->SetLegendesProf(TypeVoeuRencontre::Souhaite, u"Vœu");
       }},
      {u"PRMARCHV", [](TBaseXiSco* b) { b->ParametresArchivage()->SetNombreArchivesMax(9); }},
      {u"PRMARCHVMONO",
       [](TBaseXiSco* b) { b->ParametresArchivageMonoposte()->SetAvecPhoto(true); }},
      {u"PRMSAUV", [](TBaseXiSco* b) { b->ParametresSauvegarde()->SetFrequenceSauvegarde(6); }},
      {u"PRMSAUVMONO",
       [](TBaseXiSco* b) { b->ParametresSauvegardeMonoposte()->SetCompteurDerniereSauvegarde(4); }},
  };
}

// Writes a block from one base, reads it in a second and writes it again; equal bytes show that no
// stored field was lost. With the option on, the archive and backup blocks can satisfy this by
// replaying the bytes they kept, so the pass with the option off is the one that exercises their
// fields.
TEST(BlocsParametresPersistes, EcritsPuisRelusDansUneAutreBase) {
  for (bool LGarde : {false, true}) {
    TOptionChangementInterdit LOption(LGarde);
    for (const CasBloc& c : CasBlocs()) {
      SCOPED_TRACE(VersUtf8(c.Etiquette) + (LGarde ? " octets gardés" : ""));
      TCote w(KActuelle);
      c.Regler(&*w.Sco);
      TBloc bw(w, c.Etiquette);
      const Octets LEcrits = bw.Ecrire();
      Octets LEtiquette;
      AjouterTexte(LEtiquette, VersUtf8(c.Etiquette));
      // Stops the test before std::equal, which reads as many bytes from LEcrits as the tag holds.
      ASSERT_GT(LEcrits.size(), LEtiquette.size());
      EXPECT_TRUE(std::equal(LEtiquette.begin(), LEtiquette.end(), LEcrits.begin()));

      TCote r(KActuelle);
      TBloc br(r, c.Etiquette);
      // Without this check the comparison after the read could succeed merely because the settings
      // were equal to the defaults.
      EXPECT_NE(br.Ecrire(), LEcrits);
      EXPECT_EQ(br.Lire(LEcrits), 0);
      EXPECT_EQ(br.Ecrire(), LEcrits);

      // One missing byte must raise an exception rather than leave the last field partly filled. A
      // third base is used so that the check does not start from values already read.
      Octets LTronques = LEcrits;
      LTronques.pop_back();
      TCote t(KActuelle);
      TBloc bt(t, c.Etiquette);
      EXPECT_ANY_THROW(bt.Lire(LTronques));
    }
  }
}

// The forecast's and the backup's bodies, field by field.
Octets ChampsPrevisionnel() {
  // The body takes 39 bytes and has no canary: 1 + 4 + 8 + 2 + 16 + 8. The same bytes serve for
  // the current layout and for a file of version 23.5, so a change to the current layout has to
  // separate the two uses.
  Octets o;
  o.push_back(1);
  Ajouter32(o, 5);
  AjouterReel(o, 45000.5);
  o.push_back(0), o.push_back(1);
  AjouterReel(o, 120.25), AjouterReel(o, 8.5);
  Ajouter32(o, 28), Ajouter32(o, 14);
  return o;
}

// Compares with bytes built by hand. A round trip alone would not notice two fields swapped in
// both the writing and the reading.
TEST(BlocsParametresPersistes, OctetsDuCorpsDesJeux) {
  {
    TCote w(KActuelle);
    auto* p = w.Sco->ParametresPrevisionnel();
    p->SetCalculParClassePrev(true);
    // The set is stored as its 32-bit cardinal: 5 has bits 0 and 2 set and is written 05 00 00 00.
    p->SetColsMasquees(TMethodesOptionsColService::CardinalEnEnsemble(5));
    p->SetDateDerniereRecup(TDateTime(45000.5));
    p->SetAffecterServicesSansDiscipline(false);
    p->SetTenirCompteIndisposRepartition(true);
    p->SetValeurTotalDGH(120.25);
    p->SetValeurTotalHS(8.5);
    p->SetNombreElevesParClasseParDefaut(28);
    p->SetNombreElevesParGroupeParDefaut(14);
    Octets LAttendus;
    AjouterTexte(LAttendus, "PRV");
    const Octets c = ChampsPrevisionnel();
    LAttendus.insert(LAttendus.end(), c.begin(), c.end());
    EXPECT_EQ(TBloc(w, u"PRV").Ecrire(), LAttendus);
  }
  {
    TCote w(KActuelle);
    auto* p = w.Sco->ParametresSauvegarde();
    p->SetSauvegardeActive(true);
    // A negative value shows that the field keeps its sign through the 32 bits: -2 is written FE
    // FF FF FF.
    p->SetFrequenceSauvegarde(-2);
    p->SetRepertoireSauvegarde(u"/srv/sauv");
    p->SetCompteurDerniereSauvegarde(3);
    p->SetDateDerniereSauvegarde(TDateTime(45001.25));
    Octets LAttendus;
    AjouterTexte(LAttendus, "PRMSAUV");
    LAttendus.push_back(1);
    Ajouter32(LAttendus, static_cast<uint32_t>(-2));
    AjouterTexte(LAttendus, "/srv/sauv");
    Ajouter32(LAttendus, 3);
    AjouterReel(LAttendus, 45001.25);
    EXPECT_EQ(TBloc(w, u"PRMSAUV").Ecrire(), LAttendus);
  }
}

// With the option on, the block returns the bytes it last read, whatever was set since. The
// settings themselves are still filled by the read, hence the 6 found before the change to 7.
TEST(BlocsParametresPersistes, SauvegardeReecritLesOctetsLusSiChangementInterdit) {
  for (bool LGarde : {true, false}) {
    SCOPED_TRACE(LGarde);
    TOptionChangementInterdit LOption(LGarde);
    TCote w(KActuelle);
    w.Sco->ParametresSauvegarde()->SetFrequenceSauvegarde(6);
    const Octets LLus = TBloc(w, u"PRMSAUV").Ecrire();

    TCote r(KActuelle);
    TBloc b(r, u"PRMSAUV");
    EXPECT_EQ(b.Lire(LLus), 0);
    EXPECT_EQ(r.Sco->ParametresSauvegarde()->GetFrequenceSauvegarde(), 6);
    r.Sco->ParametresSauvegarde()->SetFrequenceSauvegarde(7);
    // Kept: the bytes read, the change lost; not kept: the change written.
    EXPECT_EQ(b.Ecrire() == LLus, LGarde);
  }
  // A read with the option off drops the bytes an earlier read kept.
  TCote w(KActuelle);
  const Octets LLus = TBloc(w, u"PRMARCHV").Ecrire();
  TCote r(KActuelle);
  TBloc b(r, u"PRMARCHV");
  {
    TOptionChangementInterdit LOption(true);
    // This read keeps its bytes. Leaving the scope puts the earlier option value back, and the
    // rest of the test needs that value to be false.
    b.Lire(LLus);
  }
  b.Lire(LLus);
  // If the bytes of the first read had survived the second, writing would return LLus and hide the
  // 11.
  r.Sco->ParametresArchivage()->SetNombreArchivesMax(11);
  EXPECT_NE(b.Ecrire(), LLus);
}

// ---------------------------------------------------------------------------
// Older layouts.

struct GrilleAncienne {
  // The two recess places and the optional tail vary between tests; the remainder of the old grid
  // is fixed.
  uint32_t PlaceMatin = 3;
  uint32_t PlaceApresMidi = 10;
  bool AvecPlaceAbsence = false;
};

// A grid of 5 sequences of 2 places (10 places a day).
Octets OctetsGrilleAvant24(const GrilleAncienne& g) {
  Octets o;
  AjouterTexte(o, "GRL");
  // The sequence count sits at offset 7, just after the tag, and the first canary ends at offset
  // 31: 4 + 4 + 8 + 4 + 4 bytes after the tag. Two tests patch the block at these offsets, so they
  // must follow a change here.
  Ajouter32(o, 5), Ajouter32(o, 2);
  AjouterReel(o, 1.0 / 24);
  Ajouter32(o, 2);
  AjouterCanary(o);
  for (int j = 0; j < 7; ++j) o.push_back(j < 5 ? 1 : 0);
  AjouterCanary(o);
  o.push_back(1);
  AjouterCanary(o);
  o.push_back(1), o.push_back(0);
  Ajouter32(o, 4), Ajouter32(o, 6);
  // Each of the four services takes 1469 bytes: three numbers, 364 words and an active flag. The
  // words are not checked afterwards, but they must be consumed for the next canary to fall in
  // place. Only service 1 is active, and service 3 has 103 as its third number.
  for (uint32_t s = 0; s < 4; ++s) {
    Ajouter32(o, 4 + s), Ajouter32(o, 5 + s), Ajouter32(o, 100 + s);
    for (int i = 0; i < 364; ++i) Ajouter32(o, 0xFFFFFFFFu);
    o.push_back(s == 1 ? 1 : 0);
  }
  AjouterCanary(o);
  for (int j = 0; j < 7; ++j) o.push_back(j == 2 ? 1 : 0);
  AjouterCanary(o);
  // The flag precedes the place. The morning recess is active and the afternoon one is not, so the
  // journal shows 1 and 0 and a swap of the two would be seen.
  o.push_back(1), Ajouter32(o, g.PlaceMatin);
  o.push_back(0), Ajouter32(o, g.PlaceApresMidi);
  AjouterCanary(o);
  // Fourteen flags, the seven days of one half-day and then those of the other. Only the pair (1,
  // 3) is set, so reading them in the transposed order would fail the test.
  for (int d = 0; d < 2; ++d)
    for (int j = 0; j < 7; ++j) o.push_back(d == 1 && j == 3 ? 1 : 0);
  AjouterCanary(o);
  o.push_back(1);
  AjouterCanary(o);
  o.push_back(1);
  // The tail brings its own canary. A version that lacks it ends on the previous flag, and reading
  // on would run past the end.
  if (g.AvecPlaceAbsence) AjouterCanary(o), Ajouter32(o, 7);
  return o;
}

TEST(BlocsParametresPersistes, GrilleAvant24000) {
  struct Cas {
    TypeVersion Version;
    bool AvecPlaceAbsence;
  };
  // {20} has no absence place while {20, 0, 0, 0} has one, so the two versions do not compare
  // equal although their numbers look the same. {24} likewise still uses this older layout.
  const Cas LCas[] = {{{19, 9, 9, 9}, false}, {{20}, false}, {{20, 0, 0, 0}, true}, {{24}, true}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::PrintToString(c.Version.Numeros));
    TCote r(c.Version);
    // A value other than the stored 7, so that a layout without the absence place can be seen to
    // leave the setting at 2.
    r.Sco->ParametresGrille()->SetPlaceDemiJourneeAbsence(2);
    TBloc b(r, u"GRL");
    EXPECT_EQ(b.Lire(OctetsGrilleAvant24({3, 10, c.AvecPlaceAbsence})), 0);
    const auto* p = r.Sco->ParametresGrille();
    EXPECT_EQ(p->GetSequencesParJour(), 5u);
    EXPECT_EQ(p->GetPlacesParSequence(), 2u);
    EXPECT_EQ(p->GetPremierJourSemaine(), 2u);
    EXPECT_FALSE(p->GetJoursOuvres(5));
    EXPECT_TRUE(p->GetJourneeContinue());
    EXPECT_EQ(p->GetFinDemiPension(), 6u);
    EXPECT_EQ(p->GetEffectifServiceDemiPension(3), 103u);
    EXPECT_TRUE(p->GetServiceDemiPensionActif(1));
    EXPECT_FALSE(p->GetServiceDemiPensionActif(3));
    EXPECT_TRUE(p->GetJoursConcernesDemiPension(2));
    EXPECT_TRUE(p->GetJoursLibres(1, 3));
    EXPECT_FALSE(p->GetJoursLibres(0, 3));
    EXPECT_TRUE(p->GetAvecHeuresPleinesApresMidi());
    EXPECT_TRUE(p->GetGrilleImposeeparKIV());
    EXPECT_EQ(p->GetPlaceDemiJourneeAbsence(), c.AvecPlaceAbsence ? 7u : 2u);
    // Place 10 is accepted in a day of 5 x 2 = 10 places, so the last place counts as inside the
    // day.
    EXPECT_EQ(r.Recreations, (std::vector<std::string>{"Récréation du matin 3 1 1",
                                                       "Récréation de l'après-midi 10 0 2"}));
  }
}

// The old grid carried the two recesses itself; reading it turns them into calls to the recess
// service. The journal shows which calls were made, in order, and the read must succeed even when
// a call is refused.
TEST(BlocsParametresPersistes, RecreationsDeLaGrilleAvant24) {
  struct Cas {
    uint32_t Matin, ApresMidi;
    std::vector<std::string> Creees;
  };
  const Cas LCas[] = {
      // Beyond the day's ten places: not created.
      {11, 4, {"Récréation de l'après-midi 4 0 2"}},
      // A refused creation is ignored, the next one made.
      {13, 9, {"Récréation du matin 13 1 1", "Récréation de l'après-midi 9 0 2"}},
  };
  for (const Cas& c : LCas) {
    TCote r({23});
    TBloc b(r, u"GRL");
    // 13 lies beyond 10 places too: give the day 14 for that case.
    Octets o = OctetsGrilleAvant24({c.Matin, c.ApresMidi, true});
    // Changes the low byte of the count from 5 to 7, which gives 7 x 2 = 14 places. Place 13 then
    // passes the range check and reaches the service, which refuses it.
    if (c.Matin == 13) o[7] = 7;  // SequencesParJour, after the tag
    EXPECT_EQ(b.Lire(o), 0);
    EXPECT_EQ(r.Recreations, c.Creees);
  }
  // Without a recess service the grid still reads.
  TCote r({23});
  TSetupBaseXi::SetListeProxies(&*r.Sco, nullptr);
  TBloc b(r, u"GRL");
  EXPECT_EQ(b.Lire(OctetsGrilleAvant24({3, 4, true})), 0);
  // This flag comes after the recess places in the layout, so finding it true shows that the read
  // went on past them.
  EXPECT_TRUE(r.Sco->ParametresGrille()->GetGrilleImposeeparKIV());
}

TEST(BlocsParametresPersistes, GrilleAvant24CanaryDecale) {
  Octets o = OctetsGrilleAvant24({3, 10, true});
  // With six flags left, the reader takes AB, the first byte of the canary, as the seventh. It
  // then finds CD EF FF 01 where the marker should be, that is 0x01FFEFCD, and must refuse the
  // block.
  o.erase(o.begin() + 7 + 24);  // one working day short
  TCote r({23});
  TBloc b(r, u"GRL");
  EXPECT_THROW(b.Lire(o), EExceptionLectureFichier);
}

Octets OctetsAnneeAvant24(bool ADomainesVides) {
  Octets o;
  AjouterTexte(o, "ANNEE");
  AjouterReel(o, 46266), AjouterReel(o, 46600);
  Ajouter32(o, 48);
  AjouterCanary(o);
  // The second and third masks hold the odd and the even bits of the first and share none, so a
  // set read into the wrong frequency is noticed.
  for (uint64_t d : {0x1FFFFFFFFFFFFEull, 0x0AAAAAAAAAAAAAull, 0x15555555555554ull})
    Ajouter64(o, ADomainesVides ? 0 : d);
  AjouterCanary(o);
  Ajouter32(o, 111), Ajouter32(o, 222), Ajouter32(o, 1), Ajouter32(o, 2);
  AjouterCanary(o);
  o.push_back(1);
  // Two canaries in a row enclose an empty section; both must be consumed.
  AjouterCanary(o);
  AjouterCanary(o);
  // Six dates ten days apart, from 46300 to 46350. Index 2 is therefore 46320, the value that
  // tells whether they were kept.
  for (int i = 0; i < 6; ++i) AjouterReel(o, 46300 + 10 * i);
  AjouterCanary(o);
  AjouterCanary(o);
  AjouterReel(o, 46270);
  AjouterCanary(o);
  AjouterReel(o, 46590);
  AjouterCanary(o);
  AjouterTexte(o, "2026-2027");
  return o;
}

TEST(BlocsParametresPersistes, AnneeAvant24) {
  struct Cas {
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    bool PeriodesLues;
  };
  // The period dates are kept from version 22 for this product and already at 21 for the other. In
  // the remaining case their bytes are still consumed, since the read ends with nothing left and
  // the fields after them are right.
  const Cas LCas[] = {{{21}, PCV_KIV, false}, {{21}, PCV_MALVERO, true}, {{22}, PCV_KIV, true}};
  for (const Cas& c : LCas) {
    SCOPED_TRACE(testing::PrintToString(c.Version.Numeros) + " " + std::to_string(int(c.Produit)));
    TCote r(c.Version, c.Produit);
    TBloc b(r, u"ANNEE");
    EXPECT_EQ(b.Lire(OctetsAnneeAvant24(false)), 0);
    const auto* p = r.Sco->ParametresAnnee();
    EXPECT_EQ(p->GetPremiereDate().Valeur, 46266);
    EXPECT_EQ(p->GetNombreSemaines(), 48u);
    EXPECT_EQ(p->GetDomaineFrequence(1).ValeurBrute(), 0x0AAAAAAAAAAAAAull);
    EXPECT_EQ(p->GetCouleurFrequence(1), 111);
    EXPECT_EQ(p->GetCouleurFrequence(2), 222);
    EXPECT_TRUE(p->GetFrequencesActives());
    EXPECT_EQ(p->GetDateFinPeriodeNotation(2).Valeur == 46320, c.PeriodesLues);
    EXPECT_EQ(p->GetDateNotationFin().Valeur, 46590);
    EXPECT_EQ(p->GetAnneeScolaire(), u"2026-2027");
  }
  // Three empty week sets leave the year's own.
  TCote r({23});
  // Taken before the read, because the expected value is the one the base already had.
  const TypeDomaine LAvant = r.Sco->ParametresAnnee()->GetDomaineFrequence(1);
  TBloc b(r, u"ANNEE");
  EXPECT_EQ(b.Lire(OctetsAnneeAvant24(true)), 0);
  EXPECT_EQ(r.Sco->ParametresAnnee()->GetDomaineFrequence(1).ValeurBrute(), LAvant.ValeurBrute());
}

TEST(BlocsParametresPersistes, ImpressionEtPrevisionnelAvant24) {
  Octets o;
  AjouterTexte(o, "IMP");
  // The count of 40 is followed by two sections of one flag and two words, with two canaries
  // between them. The opposite flags, 0 and 1, and the words 0x81 and 0x100 show that neither
  // section was read into the other.
  o.push_back(1), o.push_back(1);
  Ajouter32(o, 40);
  AjouterCanary(o);
  o.push_back(0);
  Ajouter32(o, 0x81), Ajouter32(o, 0x02);
  AjouterCanary(o);
  AjouterCanary(o);
  o.push_back(1);
  Ajouter32(o, 0x100), Ajouter32(o, 0x03);
  AjouterCanary(o);
  TCote r({23, 5});
  TBloc b(r, u"IMP");
  EXPECT_EQ(b.Lire(o), 0);
  const auto* p = r.Sco->ParametresImpression();
  EXPECT_EQ(p->GetSeuilAlarmeNombrePages(), 40u);
  EXPECT_FALSE(p->GetImprimerAnnotationServiceReleve());
  EXPECT_EQ(TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(
                p->GetOptionsImpressionServiceReleve(TypeGenreServiceReleve::ServiceReleve)),
            0x81u);
  EXPECT_EQ(TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(
                p->GetOptionsImpressionServiceBulletin(TypeGenreServiceBulletin::Service)),
            0x100u);
  EXPECT_TRUE(p->GetImprimerAnnotationServiceBulletin());

  Octets v;
  AjouterTexte(v, "PRV");
  const Octets c = ChampsPrevisionnel();
  v.insert(v.end(), c.begin(), c.end());
  // The second block is read into the same base, with a stream of its own.
  TBloc bp(r, u"PRV");
  EXPECT_EQ(bp.Lire(v), 0);
  EXPECT_EQ(r.Sco->ParametresPrevisionnel()->GetValeurTotalDGH(), 120.25);
  EXPECT_EQ(r.Sco->ParametresPrevisionnel()->GetNombreElevesParGroupeParDefaut(), 14u);
}

Octets OctetsRessourcesAvant24(const std::string& APrefixe, const std::string& ASuffixe) {
  Octets o;
  AjouterTexte(o, "RESS");
  o.push_back(1), o.push_back(0);
  AjouterTexte(o, APrefixe);
  // A text that no check looks for. It has to be read past by its length, or the eight partition
  // names that follow would shift by one.
  AjouterTexte(o, "inutile");
  for (const char* t : {"F", "G", "1/3", "2/3", "D", "T", "GF", "A"}) AjouterTexte(o, t);
  o.push_back(1);
  AjouterTexte(o, ASuffixe);
  AjouterCanary(o);
  for (uint8_t g : {1, 2, 3, 6}) o.push_back(g);
  AjouterTexte(o, "-grp");
  AjouterCanary(o);
  AjouterReel(o, 18.5);
  return o;
}

TEST(BlocsParametresPersistes, RessourcesAvant24) {
  struct Cas {
    TypeVersion Version;
    const char* Lu;
    const char16_t* Prefixe;
    const char16_t* Suffixe;
  };
  // Before version 22 a final "&" or "#" is given an "&" in front: "Gr&" becomes "Gr&&", "Gr#"
  // becomes "Gr&#" and the suffix "#" becomes "&#". An "&" inside the text, as in "G&r", and an
  // empty prefix stay as they are. From 22 the texts are taken unchanged; {21, 9} shows that the
  // change comes at 22 and not just after 21.
  const Cas LCas[] = {
      {{21}, "Gr&", u"Gr&&", u"&#"}, {{21, 9}, "Gr#", u"Gr&#", u"&#"}, {{21}, "G&r", u"G&r", u"&#"},
      {{21}, "", u"", u"&#"},        {{22}, "Gr&", u"Gr&", u"#"},      {{23}, "Gr#", u"Gr#", u"#"},
  };
  for (const Cas& c : LCas) {
    SCOPED_TRACE(std::string(c.Lu) + " " + testing::PrintToString(c.Version.Numeros));
    TCote r(c.Version);
    TBloc b(r, u"RESS");
    EXPECT_EQ(b.Lire(OctetsRessourcesAvant24(c.Lu, "#")), 0);
    const auto* p = r.Sco->ParametresRessources();
    EXPECT_EQ(p->GetPrefixePartieStd(), c.Prefixe);
    EXPECT_EQ(p->GetSuffixePartiesDbl(), c.Suffixe);
    EXPECT_EQ(p->GetNomPartitionPredefini(partitionArbitraire), u"A");
    EXPECT_EQ(p->GetPaternNomGroupe(3), eongNum123);
    EXPECT_EQ(p->GetSuffixeNomGroupe(), u"-grp");
    EXPECT_EQ(p->GetValeurQuotiteProfesseurParDefaut(), 18.5);
  }
}

}  // namespace test_blocs_parametres_persistes
}  // namespace tessaron
