// Fuzz target: the reader of a stored table (header, article markers, plain
// or encrypted records) over bytes of outside. The first byte chooses: 0 a
// plain and 1 an encrypted table of the fuzz's own records; from 2, one of
// the older stored forms of the users base (users, groups, assignments,
// server profiles), read by a users base of that file version, in multi- or
// single-server mode. The rest is the stored table.
#include <cstdint>
#include <iterator>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "database/NetBaseUTI.h"
#include "database/NetXi.h"
#include "database/Xi.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/services/InvocateurMultiple.h"

using namespace tessaron;

namespace tessaron {

struct TypeArticleFuzz {
  uint32_t Ident = 0;
  UString Nom;
  int32_t Valeur = 0;
  std::vector<int32_t> Liste;
};
TS_DECRIRE_RECORD(TypeArticleFuzz, (Ident, Nom, Valeur, Liste))

}  // namespace tessaron

namespace {

class TXiArticlesFuzz : public TXiClientServeur<TypeArticleFuzz> {
 public:
  TS_CLASSE(TXiArticlesFuzz, TXiClientServeur<TypeArticleFuzz>)
};

class TNetXiFuzz : public TNetXi {
 public:
  TS_CLASSE(TNetXiFuzz, TNetXi)
  TNetXiFuzz(bool ACrypte, TXiClientServeur_* ATable)
      : TNetXi(nullptr, 0, nullptr, nullptr, u"FUZZ", ATable), FCrypte(ACrypte) {}
  void EstCrypte(bool& ACrypte) override { ACrypte = FCrypte; }
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<TypeArticleFuzz>();
  }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>&, int32_t) override {
    *static_cast<TypeArticleFuzz*>(AMemoire) = *static_cast<const TypeArticleFuzz*>(AStocke);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t,
                           int32_t) override {
    *static_cast<TypeArticleFuzz*>(AStocke) = *static_cast<const TypeArticleFuzz*>(AMemoire);
  }
  void EnregistrerModification(int32_t, uint32_t) override {}

 private:
  bool FCrypte;
};

}  // namespace

namespace {

struct TFormeAncienneFuzz {
  TypeVersion Version;
  const char16_t* Table;
};

// The older forms of the users base, each with a file version that selects it.
const TFormeAncienneFuzz KFormesAnciennesFuzz[] = {
    {{3, 0, 0, 1}, u"Utilisateur"},        {{3, 0, 1, 0}, u"Utilisateur"},
    {{3, 0, 2, 0}, u"Utilisateur"},        {{3, 0, 0, 1}, u"GroupeUtilisateurs"},
    {{3, 0, 1, 0}, u"GroupeUtilisateurs"}, {{3, 5, 0, 0}, u"GroupeUtilisateurs"},
    {{3, 5, 0, 0}, u"ProfilServeur"},      {{3, 5, 0, 0}, u"AffectationUtilisateur"},
};

TGestionnaireInvocateursMultiples& NotificationsNetTableFuzz() {
  static TGestionnaireInvocateursMultiples LGestionnaire;
  return LGestionnaire;
}

void LireFormeAncienneFuzz(uint8_t AChoix, const uint8_t* AOctets, size_t ATaille) {
  const size_t LNombre = std::size(KFormesAnciennesFuzz);
  const TFormeAncienneFuzz& f = KFormesAnciennesFuzz[AChoix % LNombre];
  TBaseXiUTI* LXi = CreerNonCompte<TBaseXiUTI>(0, 0u);
  LXi->ServeursDonnees()->SetModeMonoServeur((AChoix / LNombre) % 2 != 0);
  {
    auto LBase = Nouveau<TNetBaseUTI>(
        0u, LXi, 0u, IPtr<IPersonnalisationNetBase>(Nouveau<TPersonnalisationBaseUTI>()),
        &NotificationsNetTableFuzz());
    LBase->SetVersion(f.Version, true);
    TMemoryStream LFlux(std::vector<uint8_t>(AOctets, AOctets + ATaille));
    auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    LBase->AjouterEtat(EtatsNetBase::Lecture);
    try {
      // Two data servers that old profiles 1 and 2 stand for.
      TDictionnaireConvertisseurs* c = LBase->GetConvertisseurs();
      for (uint32_t i = 1; i <= 2; ++i) {
        TypeServeurDonnees r;
        r.GUID = r.NomSysteme = i == 1 ? u"Un" : u"Deux";
        const uint32_t n = LXi->ServeursDonnees()->CreerArticle(r);
        if (c)
          c->AjouterTranslation(CTranslateurProfilServeur, i, LXi->ServeursDonnees()->GetIdent(n));
      }
      if (TCustomNetDonnee* d = LBase->GetNetDonneeParNom(f.Table))
        d->Deserialiser(LFormateur.get(), nullptr);
    } catch (const Exception&) {
    }
    LBase->RetirerEtat(EtatsNetBase::Lecture);
  }
  LXi->Detruire();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  if (AOctets[0] >= 2) {
    LireFormeAncienneFuzz(static_cast<uint8_t>(AOctets[0] - 2), AOctets + 1, ATaille - 1);
    return 0;
  }
  // Released in reverse order: the formatter, the stored form, its table, the stream.
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  auto LTable = Nouveau<TXiArticlesFuzz>();
  auto LNetXi = Nouveau<TNetXiFuzz>((AOctets[0] & 1) != 0, LTable.get());
  auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  try {
    LNetXi->Deserialiser(LFormateur.get(), nullptr);
  } catch (const Exception&) {
  }
  return 0;
}
