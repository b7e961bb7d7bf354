// Tessaron: the school-timetabling data server.
//
// Until the server itself is in place, the program loads its language module
// (it does not start without one), then shows its object model at work: a
// tree of results is written to a file with the binary formatter, read back
// into new objects, and printed.
#include <cstdio>
#include <string>

#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Flux.h"
#include "foundation/noyau/RepertoireTemporaire.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Resultat.h"
#include "foundation/systeme/Traduction.h"
#include "school/model/valeurs/UtilitaireSco_Duree.h"
#include "service/TelechargementLangueHttp.h"

using namespace tessaron;

namespace {

void Afficher(const IPtr<IResultat>& AResultat, int ANiveau) {
  std::printf("%*s%s\n", ANiveau * 2, "", VersUtf8(AResultat->GetMessage()).c_str());
  for (const auto& r : AResultat->GetResultats()) Afficher(r, ANiveau + 1);
}

}  // namespace

int main() {
  try {
    InstallerTelechargementLangueHttp();
    EnregistrerOutilDuree();
    ChargerLangueAuDemarrage();
    IPtr<IErreur> LRacine = Nouveau<TErreur>(UString(u"Lecture de la base"));
    IPtr<IErreur> LTable = Nouveau<TErreur>(UString(u"Table des cours"));
    LTable->AjouterResultat(Nouveau<TErreur>(UString(u"Article 12 illisible")));
    LRacine->AjouterResultat(LTable);

    std::string LFichier = VersUtf8(RepertoireTemporairePrive()) + "/demonstration.bin";
    {
      TFileStream LFlux(LFichier, fmCreate);
      auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
      LFormateur->EcrireObjet(LRacine.get(), TFSTout::Instance());
    }
    TFileStream LFlux(LFichier, fmOpenRead);
    auto LFormateur = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
    auto LRelu = As<IResultat>(LFormateur->LireInterface(TFSTout::Instance()));
    std::printf("Tessaron: %lld octets écrits dans %s et relus :\n",
                static_cast<long long>(LFlux.GetSize()), LFichier.c_str());
    Afficher(LRelu, 1);
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "Tessaron: %s\n", e.what());
    return 1;
  }
}
