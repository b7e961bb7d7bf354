# cmake -DDEPENDANCES=FILE -DCLE=TEXT -DRACINE=DIR -DSORTIE=FILE -P somme_pch.cmake
# Writes in SORTIE the checksum that ccache hashes in place of a precompiled
# header (CCACHE_PCH_EXTSUM): CLE, then the path (relative to RACINE when it
# lies inside) and the bytes of every file the compiler's dependency file
# DEPENDANCES names, so that the checksum changes with any header inside the
# precompiled one and is the same in every clone.
foreach(variable DEPENDANCES CLE RACINE SORTIE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "somme_pch.cmake: ${variable} is not set")
  endif()
endforeach()
file(READ "${DEPENDANCES}" texte)
string(REPLACE "\\\n" " " texte "${texte}")
# The rule's target, up to its colon, is not a dependency.
string(REGEX REPLACE "^[^:]*:[ \t]" "" texte "${texte}")
string(REGEX REPLACE "[ \t\r\n]+" ";" fichiers "${texte}")
set(resume "${CLE}\n")
foreach(fichier IN LISTS fichiers)
  if(fichier STREQUAL "")
    continue()
  endif()
  if(NOT EXISTS "${fichier}")
    message(FATAL_ERROR "somme_pch.cmake: ${fichier}, named by ${DEPENDANCES}, does not exist")
  endif()
  file(SHA256 "${fichier}" somme)
  set(chemin "${fichier}")
  string(FIND "${fichier}" "${RACINE}/" debut)
  if(debut EQUAL 0)
    file(RELATIVE_PATH chemin "${RACINE}" "${fichier}")
  endif()
  string(APPEND resume "${chemin} ${somme}\n")
endforeach()
string(SHA256 total "${resume}")
file(WRITE "${SORTIE}" "${total}\n")
