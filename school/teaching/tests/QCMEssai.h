// The quiz services' test kit: the external files kept in memory (a row of
// the files table per file, its content by number), put on a base's own
// list when it has none.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "school/interfaces/settings/ServiceSco_FichierExterne.h"
#include "school/model/settings/TableCP_FichierExterne.h"
#include "school/structure/tests/EcoleEssai.h"

namespace tessaron::essai_qcm {

class TFichiersQCMEssai : public essai_structure::TDouble,
                          public TNonApplicable_IServiceFichierExterne {
 public:
  TS_CLASSE(TFichiersQCMEssai, essai_structure::TDouble)
  TS_INTERFACES(IServiceFichierExterne)
  using TDouble::TDouble;
  void CreerFichier(const UString& ANom, uint32_t AGenre, const TFluxSerialisable*& AStream,
                    uint32_t& ANumeroCree) override {
    J->Noter("Fichier.Creer " + VersUtf8(ANom) + " " + N(AGenre));
    TypeFichierExterne f;
    B->XiFichierExterne()->InitialiserArticle(&f);
    f.Genre = AGenre;
    f.CheminRelatif = ANom;
    ANumeroCree = B->XiFichierExterne()->CreerArticle(f);
    Contenus()[ANumeroCree] = AStream->Octets();
  }
  void ModifierFichier(uint32_t n, const TFluxSerialisable*& AStream, bool) override {
    J->Noter("Fichier.Modifier " + N(n));
    TCustomXi::VerifierArticleExiste(B->XiFichierExterne(), n, false);
    Contenus()[n] = AStream->Octets();
  }
  void SupprimerFichier(uint32_t n, bool) override {
    J->Noter("Fichier.Supprimer " + N(n));
    B->XiFichierExterne()->Supprimer(n);
    Contenus().erase(n);
  }
  void GetStreamFichier(uint32_t n, TFluxSerialisable*& AStream) override {
    TCustomXi::VerifierArticleExiste(B->XiFichierExterne(), n, false);
    auto f = std::make_unique<TFluxSerialisable>();
    f->Octets() = Contenus()[n];
    AStream = f.release();
  }
  // Shared by every double of the program.
  static std::map<uint32_t, std::vector<uint8_t>>& Contenus() {
    static std::map<uint32_t, std::vector<uint8_t>> c;
    return c;
  }
};

// The double on ABase's list, once; the contents of an earlier base go.
inline void InscrireFichiers(TBaseXiSco* ABase, essai_structure::TJournal* AJournal) {
  if (ABase->ListeProxies()->ProxyRecense(IServiceFichierExterne::IID)) return;
  TFichiersQCMEssai::Contenus().clear();
  essai_structure::InscrireDouble<IServiceFichierExterne, TFichiersQCMEssai>(ABase->ListeProxies(),
                                                                             ABase, AJournal);
}

}  // namespace tessaron::essai_qcm
