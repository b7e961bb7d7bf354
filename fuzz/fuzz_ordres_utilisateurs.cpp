// Fuzz target: the reader of the users-base change orders, as a client
// receives them from its server. The first byte chooses the kind of order
// (users, groups, assignments, data servers, secondary servers); the rest is
// the order's request bytes, read against a users base (its initial articles
// and one data server) and executed when accepted. A refused order leaves
// the users base as it was.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/objets/DictionnaireExtensions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/services/InvocateurMultiple.h"
#include "network/OrdresBaseUtilisateurs.h"
#include "school/files/GestionBaseUtilisateurs.h"

using namespace tessaron;

namespace {

TGestionnaireInvocateursMultiples& NotificationsOrdresUTIFuzz() {
  static TGestionnaireInvocateursMultiples LGestionnaire;
  return LGestionnaire;
}

// The count of articles of each table.
std::string EmpreinteOrdresUTIFuzz(TBaseXiUTI* b) {
  std::string s;
  for (TXiClientServeur_* t : {static_cast<TXiClientServeur_*>(b->Utilisateurs()),
                               static_cast<TXiClientServeur_*>(b->Groupes()),
                               static_cast<TXiClientServeur_*>(b->Affectations()),
                               static_cast<TXiClientServeur_*>(b->ServeursDonnees()),
                               static_cast<TXiClientServeur_*>(b->ServeursSecondaires())})
    s += std::to_string(t->NbArticles()) + "/" + std::to_string(t->DernierIdent()) + ";";
  return s;
}

IPtr<TOrdreModificationBaseUtilisateurs> OrdreOrdresUTIFuzz(uint8_t AGenre) {
  switch (AGenre % 5) {
    case 0:
      return Nouveau<TOrdreModificationUtilisateur>(true);
    case 1:
      return Nouveau<TOrdreModificationGroupeUtilisateurs>(true);
    case 2:
      return Nouveau<TOrdreModificationAffectationUtilisateur>(true);
    case 3:
      return Nouveau<TOrdreModificationServeurDonnees>(true);
    default:
      return Nouveau<TOrdreModificationServeurSecondaire>(true);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille == 0) return 0;
  auto g = Nouveau<TGestionBaseUtilisateurs>(
      IPtr<IInstanciateurBaseUtilisateurs>(
          Nouveau<TInstanciateurBaseUTI>(&NotificationsOrdresUTIFuzz(), PCV_KIV, 0, false)),
      UString());
  g->Initialiser();
  IPtr<IErreur> e;
  g->GetNetBase()->TerminerLecture(nullptr, true, e);
  TypeServeurDonnees d;
  d.GUID = d.NomSysteme = u"Fuzz";
  g->GetBaseUtilisateurs()->ServeursDonnees()->CreerArticle(d);
  // Registered for this input only, whatever it raises.
  struct TInscription {
    explicit TInscription(const IPtr<IInterface>& AGestion) {
      TSingletonDictionnaireExtensions::AjouterExtension(IGestionNetBaseUtilisateurs::IID,
                                                         AGestion);
    }
    ~TInscription() {
      TSingletonDictionnaireExtensions::SupprimerExtension(IGestionNetBaseUtilisateurs::IID);
    }
  } LInscription(g);
  const std::string LAvant = EmpreinteOrdresUTIFuzz(g->GetBaseUtilisateurs());
  auto LOrdre = OrdreOrdresUTIFuzz(AOctets[0]);
  TMemoryStream LFlux(std::vector<uint8_t>(AOctets + 1, AOctets + ATaille));
  auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  bool LLu = false;
  try {
    LOrdre->DeserialiserParametres(LFormateur.get());
    LLu = true;
  } catch (const Exception&) {
    // Dropped: nothing may have changed.
    if (EmpreinteOrdresUTIFuzz(g->GetBaseUtilisateurs()) != LAvant) std::abort();
  }
  if (LLu) {
    try {
      IPtr<IResultat> r;
      LOrdre->Executer(r);
    } catch (const Exception&) {
    }
  }
  LOrdre = nullptr;
  g->Liberer();
  return 0;
}
