#include "server/ArchivesServeur.h"

#include "foundation/objets/DictionnaireExtensions.h"
#include "school/archives/ConstructeurArchive.h"
#include "school/archives/ExtracteurArchive.h"
#include "server/ServiceASFichierBase.h"

namespace tessaron {

namespace {

class TArchivesServeurAS : public TObjetInterfacable,
                           public virtual IConstructeurArchiveBaseFlux,
                           public virtual IDecompacteurArchiveBase {
 public:
  TS_CLASSE(TArchivesServeurAS, TObjetInterfacable)
  TS_INTERFACES(IConstructeurArchiveBaseFlux, IDecompacteurArchiveBase)
  TArchivesServeurAS() : TObjetInterfacable(true) {}

  void ConstruireArchiveBaseChargee(TBaseXiSco* ABase, const TypeFichiersAnnexesArchives& AFichiers,
                                    const UString& ANomBase, TStream* AFlux) override {
    TConstructeurArchiveBaseComplete(ABase, AFichiers, ANomBase).LancerConstruction(AFlux, u"");
  }
  void ConstruireArchiveBaseNonChargee(const UString& ANomBase,
                                       const TypeFichiersAnnexesArchives& AFichiers,
                                       uint32_t AIdentificateurBase, TStream* AFlux) override {
    TConstructeurArchiveBaseComplete(ANomBase, AFichiers, AIdentificateurBase)
        .LancerConstruction(AFlux, u"");
  }
  bool DecompacterArchiveBase(const UString& ANomFichierArchive, const UString& ARepertoire,
                              const UString& ANom, const UString& AExtension) override {
    auto f = Nouveau<TInstanciateurExtracteurArchiveBaseComplete>();
    f->SetSilencieux();
    TConstructeurDescriptifAncienneBaseCompactee LAncien(AExtension);
    UString LNom = ANom;
    return f->ExtraireArchiveBase(ANomFichierArchive, ARepertoire, nullptr, AExtension, false,
                                  &LAncien, LNom, AExtension);
  }
};

}  // namespace

void EnregistrerArchivesServeur() {
  TSingletonDictionnaireExtensions::AjouterExtensions(
      {IConstructeurArchiveBaseFlux::IID, IDecompacteurArchiveBase::IID},
      IPtr<IInterface>(Nouveau<TArchivesServeurAS>()));
}

void SupprimerArchivesServeur() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IConstructeurArchiveBaseFlux::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IDecompacteurArchiveBase::IID);
}

}  // namespace tessaron
