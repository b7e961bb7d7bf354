// A whole base file of an older version: its parameters section holds the
// older "GRL", "LIBL" and "PID" layouts, which create records (recesses,
// time labels and sequence times, signatures) while the parameters are
// read, and the data sections of those tables follow. The records must come
// out of the read once each, with Idents that later creations do not reuse,
// and must survive a write in the current layouts read back again.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>
#include <string>
#include <vector>

#include "database/NetBase.h"
#include "essais/ConteneurEssai.h"
#include "essais/DossierEssai.h"
#include "essais/NetBaseEssai.h"
#include "essais/SectionsEssai.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/EntetesBaseSco.h"
#include "school/base/ParametresBaseNebrix.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/files/NetFichierParametresNebrix.h"
#include "school/interfaces/life/ServiceSco_Signature.h"
#include "school/interfaces/timetable/ServiceSco_Recreation.h"

namespace tessaron {
namespace test_parametres_anciens_fichier {

using Octets = std::vector<uint8_t>;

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
void AjouterOctets(Octets& o, const Octets& b) {
  Ajouter32(o, static_cast<uint32_t>(b.size()));
  o.insert(o.end(), b.begin(), b.end());
}

// "GRL" before [24, 0, 0, 0] (from [20, 0, 0, 0]): 5 sequences of 2 places,
// the morning recess at place 3 (active), the afternoon one at place 8.
Octets ChampsGrilleAncienne() {
  Octets o;
  Ajouter32(o, 5), Ajouter32(o, 2);
  AjouterReel(o, 1.0 / 24);
  Ajouter32(o, 2);
  AjouterCanary(o);
  for (int j = 0; j < 7; ++j) o.push_back(j < 5 ? 1 : 0);
  AjouterCanary(o);
  o.push_back(0);
  AjouterCanary(o);
  o.push_back(0), o.push_back(0);
  Ajouter32(o, 4), Ajouter32(o, 6);
  for (uint32_t s = 0; s < 4; ++s) {
    Ajouter32(o, 4), Ajouter32(o, 5), Ajouter32(o, 0);
    for (int i = 0; i < 364; ++i) Ajouter32(o, 0);
    o.push_back(0);
  }
  AjouterCanary(o);
  for (int j = 0; j < 7; ++j) o.push_back(0);
  AjouterCanary(o);
  o.push_back(1), Ajouter32(o, 3);
  o.push_back(0), Ajouter32(o, 8);
  AjouterCanary(o);
  for (int j = 0; j < 14; ++j) o.push_back(0);
  AjouterCanary(o);
  o.push_back(0);
  AjouterCanary(o);
  o.push_back(0);
  AjouterCanary(o), Ajouter32(o, 5);
  return o;
}

// "LIBL" before [24]: the week labels, two time labels per position, then
// the codes of the five sequences of the grid read before.
Octets ChampsLibellesAnciens() {
  Octets o;
  AjouterTexte(o, "Semaine A"), AjouterTexte(o, "Semaine B");
  AjouterCanary(o);
  Ajouter32(o, 2);
  for (int LPosition = 0; LPosition < 2; ++LPosition)
    for (int i = 0; i < 2; ++i)
      AjouterReel(o, (8.0 + i + LPosition) / 24), o.push_back(1), o.push_back(0);
  AjouterCanary(o);
  for (int s = 0; s < 5; ++s)
    AjouterTexte(o, "M" + std::to_string(s + 1)), o.push_back(1), o.push_back(1);
  AjouterCanary(o);
  return o;
}

// A 24-bit bitmap of 2 x 1.
Octets PetitBitmap() {
  Octets o = {'B', 'M'};
  Ajouter32(o, 54 + 8), Ajouter32(o, 0), Ajouter32(o, 54);
  Ajouter32(o, 40), Ajouter32(o, 2), Ajouter32(o, 1);
  o.push_back(1), o.push_back(0), o.push_back(24), o.push_back(0);
  for (int i = 0; i < 6; ++i) Ajouter32(o, 0);
  for (int x = 0; x < 2; ++x) o.push_back(10), o.push_back(20), o.push_back(30);
  o.insert(o.end(), 2, 0);
  return o;
}

// "PID" from [21] to before [22]: the signature, the deputy's, the stamp.
Octets ChampsIdentiteAncienne() {
  Octets o;
  AjouterOctets(o, PetitBitmap());
  AjouterOctets(o, PetitBitmap());
  AjouterOctets(o, PetitBitmap());
  return o;
}

constexpr uint32_t KValeurBloc = 77;

// The other blocks, in a layout of the tests' own: canary, value, canary.
class TBlocSimpleEssai : public TNetParametresBaseNebrix {
 public:
  TS_CLASSE(TBlocSimpleEssai, TNetParametresBaseNebrix)
  using TNetParametresBaseNebrix::TNetParametresBaseNebrix;

 protected:
  void EcrireChamps(IFormatter* f) override {
    EcrireCanary(f);
    f->EcrireCardinal(KValeurBloc);
    EcrireCanary(f);
  }
  void LireChamps(IFormatter* f) override {
    VerifierCanary(f);
    uint32_t v = 0;
    f->LireCardinal(v);
    if (v != KValeurBloc) throw EReadError(u"valeur de bloc inattendue");
    VerifierCanary(f);
  }
};

// A block written as the older program wrote it: its fields as given.
class TBlocAncienEssai : public TNetParametresBaseNebrix {
 public:
  TS_CLASSE(TBlocAncienEssai, TNetParametresBaseNebrix)
  TBlocAncienEssai(TNetBase* ABase, TBaseXiSco* ABaseXiSco, UString ANom, Octets AChamps)
      : TNetParametresBaseNebrix(ABase, ABaseXiSco, nullptr, std::move(ANom)),
        FChamps(std::move(AChamps)) {}

 protected:
  void EcrireChamps(IFormatter* f) override {
    f->EcrireOctets(FChamps.data(), static_cast<int64_t>(FChamps.size()));
  }

 private:
  Octets FChamps;
};

// The recess and signature services: each creation makes a record.
class TServicesFichierEssai : public TObjetInterfacable,
                              public TNonApplicable_IServiceRecreation,
                              public TNonApplicable_IServiceSignatureCP,
                              public TNonApplicable_IServiceSignature {
 public:
  TS_CLASSE(TServicesFichierEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceRecreation, IServiceSignature)
  explicit TServicesFichierEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  void Creer(const UString& ALibelle, uint32_t APlace, bool AActive,
             const TypeOrigineCreationRecre& AOrigine, uint32_t& ANumeroCree) override {
    TypeRecreation r;
    B->XiRecreation()->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    r.Place = APlace;
    r.Active = AActive;
    r.OrigineCreation = AOrigine;
    ANumeroCree = B->XiRecreation()->CreerArticle(r);
  }
  void Creer(const UString&, std::span<const uint8_t>, uint32_t& ANumeroCree) override {
    TypeSignature s;
    ANumeroCree = B->XiSignature()->CreerArticle(s);
  }
  void ModifierLogo(uint32_t, std::span<const uint8_t>) override {}

 private:
  TBaseXiSco* B;
};

class TProxyFichierEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyFichierEssai, TProxyServiceInvocable)
  explicit TProxyFichierEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

class TPersonnalisationFichierEssai : public TPersonnalisationNetBase {
 public:
  TS_CLASSE(TPersonnalisationFichierEssai, TPersonnalisationNetBase)
  TPersonnalisationFichierEssai()
      : TPersonnalisationNetBase(Nouveau<essai::TListeSectionsEssai>()) {}
  void CreerFichierNetBase(TNetBase* ABase, IPtr<IFichierNetBase>& AFichier) override {
    AFichier = Nouveau<TNetFichierParametresNebrix>(static_cast<INetBaseFichier*>(ABase));
  }
  void PublierBase(TNetBase*) override {}
  void DepublierBase(TNetBase*) override {}
};

// How a side makes its blocks: the older program (the three older layouts
// given as bytes, no block of version 24), or the current program (the
// real "GRL", "LIBL" and "PID").
enum class TypeProgramme { Ancien, Courant };

// A stored school base whose "PARAMBASE" is made by the side's program and
// whose four tables have stored forms (their records as they are).
class TNetBaseFichierEssai : public TNetBase {
 public:
  TS_CLASSE(TNetBaseFichierEssai, TNetBase)
  using TNetBase::GetVersionProgramme;
  using TNetBase::TNetBase;
  void GetVersionProgramme(TypeVersion& AVersion) override { AVersion = {24, 0, 5, 0}; }
  void InstancierParametres() override {
    if (!Sco) return;
    const TypeProgramme LProgramme = Programme;
    InstancierParametresBaseNebrix(this, Sco, [LProgramme](int32_t r, TNetBase* b, TBaseXiSco* x) {
      const TypeBlocParametresNebrix& LBloc = CBlocsParametresNebrix[r];
      const UString LEtiquette = LBloc.Etiquette;
      const bool LAncien = LEtiquette == u"GRL" || LEtiquette == u"LIBL" || LEtiquette == u"PID";
      if (LProgramme == TypeProgramme::Ancien) {
        if (LBloc.DepuisVersion24) return static_cast<TNetParametresBase*>(nullptr);
        if (LAncien) {
          const Octets LChamps = LEtiquette == u"GRL"    ? ChampsGrilleAncienne()
                                 : LEtiquette == u"LIBL" ? ChampsLibellesAnciens()
                                                         : ChampsIdentiteAncienne();
          return static_cast<TNetParametresBase*>(
              CreerNonCompte<TBlocAncienEssai>(b, x, LEtiquette, LChamps));
        }
      } else if (LAncien) {
        return CreerBlocParametresNebrix(r, b, x);
      }
      return static_cast<TNetParametresBase*>(
          CreerNonCompte<TBlocSimpleEssai>(b, x, LBloc.Parametres(x), LEtiquette));
    });
  }
  void InstancierNetDonnees() override {
    TNetBase::InstancierNetDonnees();
    static const uint8_t KDepuis[1] = {1};
    CreerNetXi(&essai::ConstruireNetXiNB<TypeRecreation>, TXiRecreation::ClasseStatique(), 1,
               KDepuis, u"Recreation");
    CreerNetXi(&essai::ConstruireNetXiNB<TypeLibelleHoraire>, TXiLibelleHoraire::ClasseStatique(),
               1, KDepuis, u"LibelleHoraire");
    CreerNetXi(&essai::ConstruireNetXiNB<TypeSequenceHoraire>, TXiSequenceHoraire::ClasseStatique(),
               1, KDepuis, u"SequenceHoraire");
    CreerNetXi(&essai::ConstruireNetXiNB<TypeSignature>, TXiSignature::ClasseStatique(), 1, KDepuis,
               u"Signature");
  }
  TBaseXiSco* Sco = nullptr;
  TypeProgramme Programme = TypeProgramme::Courant;
};

// One side of the file: a school base with its services and its stored base.
struct TCote {
  TBaseScoEssai Sco;
  TListeProxiesServicesInvocables Proxies;
  IPtr<TNetBaseFichierEssai> Base;
  TCote(TypeProgramme AProgramme, const TypeVersion& AVersion) {
    auto s = Nouveau<TServicesFichierEssai>(&*Sco);
    for (const TGUID& g : {IServiceRecreation::IID, IServiceSignature::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyFichierEssai>(g);
      p->SetService(IPtr<IInterface>(static_cast<IServiceSignature*>(s.get())));
      Proxies.AjouterProxy(p);
    }
    Base = Nouveau<TNetBaseFichierEssai>(1, &*Sco, 0, Nouveau<TPersonnalisationFichierEssai>(),
                                         nullptr);
    // The services of the tests in place of the stored base's list.
    TSetupBaseXi::SetListeProxies(&*Sco, &Proxies);
    Base->Sco = &*Sco;
    Base->Programme = AProgramme;
    Base->SetProduit(PCV_KIV);
    Base->SetVersion(AVersion, true);
  }
  ~TCote() {
    TSetupBaseXi::SetListeProxies(&*Sco, nullptr);
    Base = nullptr;
  }
  TCote(const TCote&) = delete;
  TCote& operator=(const TCote&) = delete;
  IFichierNetBase* Conteneur() const { return Base->GetFichierNetBase(); }
};

// Idents of a table's records, in creation order.
template <class X>
std::vector<uint32_t> Idents(X* AXi) {
  std::vector<uint32_t> r;
  for (int32_t i = 1; i <= AXi->NbArticles(); ++i) r.push_back(AXi->GetIdent(AXi->NumeroDeRang(i)));
  return r;
}

// What the four tables hold, as text.
std::string Contenu(TBaseXiSco* b) {
  std::string s;
  for (int32_t i = 1; i <= b->XiRecreation()->NbArticles(); ++i) {
    const TypeRecreation& r = b->XiRecreation()->Article(b->XiRecreation()->NumeroDeRang(i));
    s += "R " + VersUtf8(r.Libelle) + " " + std::to_string(r.Place) + " " +
         std::to_string(r.Active) + "\n";
  }
  for (int32_t i = 1; i <= b->XiLibelleHoraire()->NbArticles(); ++i) {
    const TypeLibelleHoraire& h =
        b->XiLibelleHoraire()->Article(b->XiLibelleHoraire()->NumeroDeRang(i));
    s += "H " + std::to_string(h.PlaceDansJour) + " " + std::to_string(int(h.PositionPlage)) + " " +
         VersUtf8(h.StrHoraire) + "\n";
  }
  for (int32_t i = 1; i <= b->XiSequenceHoraire()->NbArticles(); ++i) {
    const TypeSequenceHoraire& q =
        b->XiSequenceHoraire()->Article(b->XiSequenceHoraire()->NumeroDeRang(i));
    s += "S " + std::to_string(q.Sequence) + " " + VersUtf8(q.Code) + "\n";
  }
  s += "Signatures " + std::to_string(b->XiSignature()->NbArticles()) + "\n";
  return s;
}

const char* const KContenuAttendu =
    "R Récréation du matin 3 1\n"
    "R Récréation de l'après-midi 8 0\n"
    "H 0 0 8h00\nH 1 0 9h00\nH 0 1 9h00\nH 1 1 10h00\n"
    "S 0 M1\nS 1 M2\nS 2 M3\nS 3 M4\nS 4 M5\n"
    "Signatures 2\n";

class ParametresAnciensFichier : public essai::DossierEssai {
 protected:
  void Ecrire(TCote& ACote) {
    IPtr<IErreur> e;
    ACote.Conteneur()->SetChemin(CheminU("base.kiv"), true, e);
    ACote.Conteneur()->Creer(GOF_LectureEcriture, e);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
    ACote.Conteneur()->Ecrire(nullptr, nullptr, e);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
    ACote.Conteneur()->Fermer();
  }
  void Lire(TCote& ACote) {
    IPtr<IErreur> e;
    ACote.Conteneur()->SetChemin(CheminU("base.kiv"), true, e);
    ACote.Conteneur()->Ouvrir(GOF_LectureSeule, false, e);
    ASSERT_FALSE(e) << essai::MessagesResultat(e);
    try {
      ACote.Conteneur()->Lire(nullptr, nullptr, e);
    } catch (const EResultat& x) {
      ADD_FAILURE() << VersUtf8(x.Message()) << "\n" << essai::MessagesResultat(x.GetResultat());
    }
    EXPECT_FALSE(e) << essai::MessagesResultat(e);
    ACote.Conteneur()->Fermer();
  }
};

// The records the older blocks create are read once each; a record created
// afterwards takes an Ident of its own; written by the current program and
// read back, the tables hold the same records, once each.
TEST_F(ParametresAnciensFichier, EnregistrementsCreesParLesAnciensBlocsConserves) {
  const TypeVersion LAncienne{21, 0, 0, 0};
  {
    TCote w(TypeProgramme::Ancien, LAncienne);
    Ecrire(w);
  }
  TCote r(TypeProgramme::Courant, LAncienne);
  Lire(r);
  EXPECT_EQ(Contenu(&*r.Sco), KContenuAttendu);
  EXPECT_EQ(r.Sco->ParametresLibelle()->GetLibelleSemaineB(), u"Semaine B");
  EXPECT_EQ(r.Sco->ParametresGrille()->GetPlaceDemiJourneeAbsence(), 5u);

  // The Ident counters still cover the records made before the sections.
  for (auto* x : std::initializer_list<TXiClientServeur_*>{
           r.Sco->XiRecreation(), r.Sco->XiLibelleHoraire(), r.Sco->XiSequenceHoraire(),
           r.Sco->XiSignature()}) {
    const std::vector<uint32_t> LIdents = Idents(x);
    ASSERT_FALSE(LIdents.empty());
    EXPECT_GE(x->DernierIdent(), *std::max_element(LIdents.begin(), LIdents.end()))
        << VersUtf8(x->ClassName());
  }
  // A later creation in each table: an Ident that no record holds.
  const auto Fraiche = [](auto* AXi, auto AEnregistrement) {
    const std::vector<uint32_t> LAvant = Idents(AXi);
    const uint32_t n = AXi->CreerArticle(AEnregistrement);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(std::count(LAvant.begin(), LAvant.end(), AXi->GetIdent(n)), 0)
        << VersUtf8(AXi->ClassName());
    AXi->Supprimer(n);
  };
  {
    TypeRecreation c;
    r.Sco->XiRecreation()->ValeursParDefaut(c);
    c.Libelle = u"Pause";
    c.Place = 6;
    Fraiche(r.Sco->XiRecreation(), c);
    TypeLibelleHoraire h;
    r.Sco->XiLibelleHoraire()->ValeursParDefaut(h);
    h.PlaceDansJour = 7;
    Fraiche(r.Sco->XiLibelleHoraire(), h);
    TypeSequenceHoraire q;
    r.Sco->XiSequenceHoraire()->ValeursParDefaut(q);
    q.Sequence = 9;
    Fraiche(r.Sco->XiSequenceHoraire(), q);
    Fraiche(r.Sco->XiSignature(), TypeSignature{});
  }

  // The current program writes the base and reads it again.
  r.Base->SetVersion({24, 0, 5, 0}, false);
  Ecrire(r);
  TCote c(TypeProgramme::Courant, {24, 0, 5, 0});
  Lire(c);
  EXPECT_EQ(Contenu(&*c.Sco), KContenuAttendu);
  for (auto* x : std::initializer_list<TXiClientServeur_*>{
           c.Sco->XiRecreation(), c.Sco->XiLibelleHoraire(), c.Sco->XiSequenceHoraire(),
           c.Sco->XiSignature()}) {
    std::vector<uint32_t> LIdents;
    for (int32_t i = 1; i <= x->NbArticles(); ++i)
      LIdents.push_back(x->GetIdent(x->NumeroDeRang(i)));
    EXPECT_EQ(std::set<uint32_t>(LIdents.begin(), LIdents.end()).size(), LIdents.size())
        << VersUtf8(x->ClassName());
  }
}

}  // namespace test_parametres_anciens_fichier
}  // namespace tessaron
