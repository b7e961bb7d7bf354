// Fuzz target: the reader of modification-command streams (the bytes that a
// client receives from its server) over the tests' layout: command sections,
// envelopes by short type name or class name, the target found by stored
// name, the article applied to a table; the article ("MA"), parameter ("MP")
// and notification ("NO") commands of a transactional base, applied to the
// stored table "CLASSES", the datum "PARAMBASE" with its block "ESSAI" and
// the datum "NOTIFICATIONS".
#include <cstdint>
#include <vector>

#include "database/CommandesModificationBase.h"
#include "database/LectureEcritureCommandesModifications.h"
#include "database/NetXiTrans.h"
#include "database/ParametresBaseNet.h"
#include "essais/CommandesEssai.h"
#include "essais/MiseEnPageEssai.h"
#include "essais/NetBaseEssai.h"
#include "invocation/InvocateurMultipleCS.h"

using namespace tessaron;

namespace {

class TNetXiClassesFuzz : public TNetXiTrans {
 public:
  explicit TNetXiClassesFuzz(TXiClientServeur_* ATable)
      : TNetXiTrans(nullptr, 0, nullptr, nullptr, u"CLASSES", ATable) {}
  void CreerSerialisateur(bool, const TDescriptionEnregistrement*& s) override {
    s = &DescriptionEnregistrement<essai::TypeClasseNB>();
  }
  void ConvertirEnMemoire(const void* AStocke, void* AMemoire, IPtr<IErreur>&, int32_t) override {
    *static_cast<essai::TypeClasseNB*>(AMemoire) =
        *static_cast<const essai::TypeClasseNB*>(AStocke);
  }
  void ConvertirEnStockage(const void* AMemoire, void* AStocke, IPtr<IErreur>&, uint32_t,
                           int32_t) override {
    *static_cast<essai::TypeClasseNB*>(AStocke) =
        *static_cast<const essai::TypeClasseNB*>(AMemoire);
  }
};

class TParametresFuzz : public TParametresBase {
 public:
  TParametresFuzz() : TParametresBase(false) {}
  void InitialiserValeursParDefaut() override {}
  void RestaurerParametre(int32_t ANumero, const TDictionnaireParametres& AParametres) override {
    if (ANumero == 1) Texte = AParametres.GetString(u"ATexte");
  }
  UString Texte;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  // Released in reverse order: the context, the stored forms, their tables.
  auto LTable = Nouveau<essai::TXiArticlesEssai>();
  auto LNetXi = Nouveau<essai::TNetXiCommandeEssai>(LTable.get());
  auto* LClasses = CreerNonCompte<essai::TXiClassesNB>();
  auto* LNetClasses = CreerNonCompte<TNetXiClassesFuzz>(LClasses);
  auto* LParametres = CreerNonCompte<TParametresFuzz>();
  auto* LParamBase = CreerNonCompte<TNetDonneeParametresBase>(nullptr, TypeVersion{});
  LParamBase->Ajouter(CreerNonCompte<TNetParametresBase>(nullptr, LParametres, u"ESSAI"));
  TGestionnaireInvocateursMultiplesCS LInvocateurs;
  auto* LNotifications = CreerNonCompte<TNetDonneeNotification>(nullptr, &LInvocateurs);
  {
    IPtr<IContexteSerialisation> LContexte = Nouveau<TContexteSerialisation>();
    LContexte->SetObjet(u"ARTICLE", LNetXi.get());
    LContexte->SetObjet(u"CLASSES", LNetClasses);
    LContexte->SetObjet(u"PARAMBASE", LParamBase);
    LContexte->SetObjet(u"NOTIFICATIONS", LNotifications);
    TLectureEcritureCommandesModifications LCommandes(
        Nouveau<essai::TListeNetFormatterClassEssai>(), LContexte);
    try {
      LCommandes.LireCommandes(std::vector<uint8_t>(AOctets, AOctets + ATaille));
    } catch (const Exception&) {
    }
  }
  LNotifications->Detruire();
  LParamBase->Detruire();
  LParametres->Detruire();
  LNetClasses->Detruire();
  LClasses->Detruire();
  return 0;
}
